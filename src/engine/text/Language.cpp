/*
 * Ties each field of a language to its name in a row of Languages.json.
 */
#include "engine/text/Language.h"

#include "engine/records/Record.h"

namespace Engine {

void Language::Fields(Record& record) {
    record.Field("name", name);
    record.Field("code", code);
    record.Field("script", script);
    record.Field("isRightToLeft", isRightToLeft);
}

}  // namespace Engine
