/*
 * Hands a content file's text to a reader and rethrows its RecordError as a ContentError that
 * carries the place.
 */
#include "engine/records/Table.h"

#include "engine/base/ContentError.h"
#include "engine/platform/Content.h"

#include <fmt/core.h>

namespace Engine {

void Detail::ReadJsonFile(const std::string& file, const std::function<void(std::string_view json)>& read) {
    try {
        read(Content::Read(file));
    } catch (const RecordError& error) {
        const std::string line = error.line > 0 ? fmt::format(":{}", error.line) : "";
        throw ContentError(error.what()).At(fmt::format("content/{}{}", file, line));
    }
}

}  // namespace Engine
