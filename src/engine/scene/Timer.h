#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Engine {

// Game time stands still while the time scale is 0; real time doesn't.
enum class TimeKind { Game, Real };

// A handle to a scheduled call. Dropping the handle leaves the call scheduled.
class Timer {
public:
    Timer() = default;
    bool IsPending() const;
    void Cancel();

private:
    friend class Scheduler;
    explicit Timer(long id) : id(id) {}
    long id = 0;
};

// Runs `call` in the first later frame that is at least `seconds` away, unless the owner's life is over.
Timer Schedule(const Object& owner, float seconds, TimeKind kind, Callback call);

}  // namespace Engine
