#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Ui {

// Seconds that run down on the shared real-time tick. Keep one as a member: it stops when its holder goes.
class Countdown : public Engine::Object {
public:
    using Show = std::function<void(float secondsLeft)>;

    // Replaces a countdown that is running. `show` is called now and after each tick, never with less than 0;
    // `done` on the tick that reaches 0, and it may start the next countdown.
    void Start(float seconds, const Show& show, Engine::Callback done = {});
    void Stop();

    bool IsRunning() const { return isRunning; }

private:
    void Tick(const Show& show, const Engine::Callback& done);

    float secondsLeft = 0;
    bool isRunning = false;
};

}  // namespace Ui
