#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {

// Keeps the scheduled calls and the routines, and runs those that are due, each in the order it was added.
class Scheduler {
public:
    Timer Add(const Object& owner, float seconds, TimeKind kind, Callback call, std::string_view name = {});
    Timer Named(const Object& owner, std::string_view name) const;
    void Start(Component& owner, Routine routine);
    void Run();
    // Calls and routines that are waiting.
    int Count() const { return static_cast<int>(calls.size() + routines.size()); }

private:
    friend class Timer;

    struct Due {
        double time;
        TimeKind kind;
        // Nothing comes due in the frame that scheduled it.
        long frame;

        static Due In(float seconds, TimeKind kind);
        bool IsReached() const;
    };
    struct Call {
        long id;
        // Over as well once the call has run or was cancelled.
        Life life;
        Due due;
        Callback run;
        std::string name;
    };
    struct Running {
        Routine routine;
        Component& owner;
        Life life;
        unsigned epoch;
        Due due;
    };

    Call* Find(long id);
    static bool IsOver(const Running& running);
    static void Resume(Running& running);

    std::vector<Call> calls;
    std::vector<std::unique_ptr<Running>> routines;
    long lastId = 0;
};

}  // namespace Engine
