#pragma once

#include <string>
#include <utility>

#include "engine/platform/Log.h"

// Collects the warnings and errors that are logged. Any that are left when it ends fail the running test.
class ProblemLog {
public:
    ProblemLog();
    ~ProblemLog();

    // Those since the last call, a line each.
    std::string Take() { return std::exchange(problems, {}); }

private:
    std::string problems;
    Engine::Log::Listener listener;
};
