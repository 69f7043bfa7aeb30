#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

// Values as content files write them. Each overload throws a ContentError on a text it can't read; a type
// joins in by declaring a `ParseValue` in its own namespace.
namespace Engine {

// The trimmed, non-empty pieces between separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
[[noreturn]] void RejectValue(std::string_view text, std::string_view expected);

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
// "left top right bottom", "horizontal vertical", or one number for all.
void ParseValue(std::string_view text, Insets& value);
// "#RRGGBB" or "#RRGGBBAA".
void ParseValue(std::string_view text, Color& value);

template <class E>
requires std::is_enum_v<E>
void ParseValue(std::string_view text, E& value) {
    const auto named = EnumFromName<E>(text);
    if (!named) RejectValue(text, "one of the names of this kind");
    value = *named;
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

// The numbers of a text like "0 0.5 1".
std::vector<float> ParseNumbers(std::string_view text);

}  // namespace Engine
