#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/platform/DateTime.h"

namespace Ui {

// Seconds that run down on the shared real-time tick. Keep one as a member: it stops when its holder goes.
class Countdown : public Engine::Object {
public:
    using Show = std::function<void(float secondsLeft)>;

    // Replaces a countdown that is running. `show` is called now and after each tick, never with less than 0;
    // `done` on the tick that reaches 0, and it may start the next countdown.
    void Start(float seconds, const Show& show, Engine::Callback done = {});
    // Runs down to the next midnight of the game's time, and follows that time: a clock moved on or put right
    // while the game runs moves it too. `done` comes on the tick on which the game's date has changed.
    void StartToMidnight(const Show& show, Engine::Callback done);
    void Stop();

    bool IsRunning() const { return isRunning; }

private:
    void Tick(const Show& show, const Engine::Callback& done);
    void TickToMidnight(Engine::DateTime day, const Show& show, const Engine::Callback& done);

    float secondsLeft = 0;
    bool isRunning = false;
};

}  // namespace Ui
