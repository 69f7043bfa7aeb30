#pragma once

#include "core/Singleton.h"
#include "engine/base/Event.h"
#include "engine/platform/DateTime.h"

namespace Manager {

// The tick that every countdown shares: once a second of real time, also while the game is paused. It keeps
// the game's time moving on, and tells the screens that show a day's counts when the day has turned.
class GlobalManager : public Singleton<GlobalManager> {
public:
    Engine::Event<> timeUpdateActionPerRealSec;
    // Raised on the tick after the game's date has changed, or the daily offers' day, which turns at 16:00.
    Engine::Event<> dayTurned;

private:
    void OnStart() override;
    void Tick(double realSeconds);

    Engine::DateTime date;
    Engine::DateTime offerDate;
};

}  // namespace Manager
