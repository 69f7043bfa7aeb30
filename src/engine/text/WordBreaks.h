#pragma once

#include <string_view>
#include <vector>

namespace Engine {

struct Language;

// Where the words of a Chinese or Japanese text end, after each character, from dictionaries of each
// language; Japanese words keep their particles, as a phrase. Empty for a language that puts spaces between
// its words.
std::vector<bool> WordEnds(std::u32string_view text, const Language& language);

}  // namespace Engine
