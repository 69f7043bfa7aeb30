/*
 * Formats messages and passes them to `Write`, which prints each with a prefix for its level and
 * then calls the living listeners in the order they were created.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The debug log, written to standard error.
namespace Engine::Log {

// The order matters: `Write` uses the value as an index into its prefixes.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every message for as long as it exists.
class Listener {
public:
    // `hear` must not create or destroy a Listener, because `Write` is looping over them when it
    // calls.
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    // The list holds the address of each listener, and a copy would not be on it.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level level, std::string_view message);
    std::function<void(Level, std::string_view)> hear;
};

}  // namespace Engine::Log
