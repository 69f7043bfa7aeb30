#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/Timer.h"

namespace Engine {

// What a routine waits for: `co_await Wait{0.5f}` in game time, `Wait{0.5f, TimeKind::Real}`, or
// `co_await kNextFrame`. Time that a wait ran over is taken off the next one.
struct Wait {
    float seconds = 0;
    TimeKind kind = TimeKind::Game;
};

inline constexpr Wait kNextFrame{0, TimeKind::Real};

// A member function that runs step by step; see `Component::StartRoutine`. Take parameters by value, and
// never make a capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            Guarded([] { throw; });
        }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace Engine
