#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A byte that is not part of a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
