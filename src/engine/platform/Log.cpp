#include "engine/platform/Log.h"

#include <cstdio>
#include <vector>

namespace Engine::Log {
namespace {

std::vector<Listener*> listeners;

}  // namespace

void Write(Level level, std::string_view message) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // Not fmt::print, which throws when the log itself can't be written.
    std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message).c_str(), stderr);
    for (Listener* listener : listeners) listener->hear(level, message);
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    listeners.push_back(this);
}

Listener::~Listener() { std::erase(listeners, this); }

}  // namespace Engine::Log
