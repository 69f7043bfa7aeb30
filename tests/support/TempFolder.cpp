/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * content at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "zumblo-XXXXXX") {
    // mkdtemp fills in the X's in place, so path holds the real name afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("can't make " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& file, const std::string& text) const {
    const std::filesystem::path full = path + "/" + file;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
}
