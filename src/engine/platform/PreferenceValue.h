#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// A saved entry. It keeps its kind: the integer 1, the float 1 and the text "1" all differ.
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace Engine
