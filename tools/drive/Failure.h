#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Drive {

// Ends the running command with an error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Drive
