/*
 * Reads the time and zone offset from the system, and finds the clock that the running App holds
 * in its options.
 */
#include "engine/platform/Clock.h"

#include <ctime>

#include "engine/App.h"

namespace Engine {

const Clock& Clock::Current() { return *App::Current().Options().clock; }

double SystemClock::UtcSeconds() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Worked out for the present moment, so it changes with daylight saving.
int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace Engine
