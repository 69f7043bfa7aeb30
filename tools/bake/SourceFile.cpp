/*
 * Walks a folder and all below it and reads each regular file whose bare file name is wanted. A
 * single file that cannot be read in full ends the whole call with an ArtError.
 */
#include "bake/SourceFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bake/ArtError.h"

namespace Bake {

namespace fs = std::filesystem;

std::vector<SourceFile> SourceFile::ReadAll(const std::string& artDir, const std::string& folder,
                                            const std::function<bool(const std::string&)>& wanted) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(artDir) / folder)) {
        if (!entry.is_regular_file() || !wanted(entry.path().filename().string())) continue;
        // The generic form has forward slashes on every platform, which keeps names and their
        // order the same.
        SourceFile file{entry.path().string(), entry.path().lexically_relative(artDir).generic_string(),
                        std::string(entry.file_size(), '\0')};
        std::ifstream in(file.path, std::ios::binary);
        if (!in.read(file.text.data(), std::ssize(file.text))) throw ArtError(file.path, "cannot be read");
        files.push_back(std::move(file));
    }
    // The directory iterator promises no order of its own.
    std::ranges::sort(files, {}, &SourceFile::name);
    return files;
}

}  // namespace Bake
