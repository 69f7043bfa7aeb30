#pragma once

#include <string>
#include <string_view>
#include <vector>

// The files of the content folder. Paths are relative to it, like "data/GameData/Soldier.json".
namespace Engine::Content {

std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
// Throws a ContentError when the file can't be read.
std::string Read(std::string_view path);
// All files below a folder with the given ending, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending);
// "content/<path>:<line>" of a byte offset into the file's text, for a ContentError.
std::string Where(std::string_view path, std::string_view text, size_t offset);

}  // namespace Engine::Content
