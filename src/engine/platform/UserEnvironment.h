#pragma once

#include <string>
#include <string_view>

// What the system knows of the user who started the game.
namespace Engine::UserEnvironment {

// Where a program of that name keeps its data. Throws a std::runtime_error for a user without a home.
std::string DataFolder(std::string_view program);
// In English, like "German"; Chinese is "ChineseSimplified" or "ChineseTraditional". It is "English" for a
// language that the game doesn't speak.
std::string Language();

}  // namespace Engine::UserEnvironment
