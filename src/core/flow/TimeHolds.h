#pragma once

namespace Manager {

// The screens that stop the game's time while they are open.
enum class TimeHold { PauseDialog, Settings, TalentPicker, Revive, Result, Dialogue };

// The one owner of the time scale. A screen that pauses the game holds time from its opening until it has
// closed, and time runs again once nothing holds it, whatever the order in which the screens open and close.
// A screen holds once however often it asks, and letting go of what is not held does nothing.
class TimeHolds {
public:
    static void Hold(TimeHold hold);
    static void Release(TimeHold hold);
    static bool IsHeld(TimeHold hold);
    // For leaving a run: lets go of all but a dialogue, which is not the run's.
    static void ReleaseRun();
};

}  // namespace Manager
