/*
 * Turns paths relative to the content folder into real ones, and reads, lists and locates text in
 * the files there. The folder comes from the running App's options, so an App must exist first.
 */
#include "engine/platform/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/base/ContentError.h"

namespace Engine::Content {

std::string FullPath(std::string_view path) {
    return fmt::format("{}/{}", App::Current().Options().contentFolder, path);
}

bool Exists(std::string_view path) { return std::filesystem::exists(FullPath(path)); }

std::string Read(std::string_view path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(FullPath(path), error);
    // `file_size` reports through `error` instead of throwing, so that a missing file ends in the
    // ContentError below.
    std::string text(error ? 0 : size, '\0');
    std::ifstream file(FullPath(path), std::ios::binary);
    if (error || !file.read(text.data(), std::ssize(text))) {
        throw ContentError(fmt::format("can't read content/{}", path));
    }
    return text;
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> paths;
    if (!Exists(folder)) return paths;
    // `FullPath("")` ends in the slash, so cutting its length off leaves a path that `Read`
    // accepts.
    const size_t prefix = FullPath("").size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FullPath(folder))) {
        const std::string path = entry.path().generic_string();
        if (path.ends_with(ending)) paths.push_back(path.substr(prefix));
    }
    // Directory iteration has no set order.
    std::ranges::sort(paths);
    return paths;
}

std::string Where(std::string_view path, std::string_view text, size_t offset) {
    return fmt::format("content/{}:{}", path, 1 + std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace Engine::Content
