#pragma once

#include <exception>
#include <functional>

#include "engine/platform/Log.h"

namespace Engine {

using Callback = std::function<void()>;

// Runs a step or a callback. An exception that escapes it is logged as an error, and the answer is false.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
        return false;
    }
}

}  // namespace Engine
