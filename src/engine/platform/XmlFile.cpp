/*
 * Parses XML and notes where each line ends, so that a byte offset can be given as a line number.
 */
#include "engine/platform/XmlFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Content.h"

namespace Engine {

XmlFile::XmlFile(const std::string& path) : XmlFile(path, Content::Read(path)) {}

XmlFile::XmlFile(std::string filePath, const std::string& text) : path(std::move(filePath)) {
    for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
        lineEnds.push_back(static_cast<ptrdiff_t>(end));
    }
    // The line ends must be gathered by now, as a parse error already needs Where.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(result.description()).At(Where(result.offset));
}

std::string XmlFile::Where(ptrdiff_t offset) const {
    return fmt::format("content/{}:{}", path,
                       1 + std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin());
}

}  // namespace Engine
