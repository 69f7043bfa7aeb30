#include "engine/records/Table.h"

#include "engine/base/ContentError.h"
#include "engine/platform/Content.h"

#include <fmt/core.h>

namespace Engine {

void Detail::ReadTableFile(std::string_view path, const std::function<void(std::string_view json)>& read) {
    const std::string file = fmt::format("data/{}.json", path);
    try {
        read(Content::Read(file));
    } catch (const RecordError& error) {
        const std::string line = error.line > 0 ? fmt::format(":{}", error.line) : "";
        throw ContentError(error.what()).At(fmt::format("content/{}{}", file, line));
    }
}

}  // namespace Engine
