#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Engine {
class Node;
}
namespace Ui {
class Dialog;
}
namespace Zumblo {
class GameManager;
}

// Watches, frame by frame, that the game's time stands exactly while a screen that pauses it is open: a
// dialogue anywhere, and over a run its pause dialog, the settings, the talent picker, the revive offer and
// the result panels. A disagreement is let be for as long as a screen takes to close, or the settlement
// waits before it leaves.
class TimeWatcher {
public:
    // After each frame.
    void Check();
    // What the first disagreement was; empty while there has been none.
    const std::string& Fault() const { return fault; }

private:
    // The names of those open.
    std::string OpenScreens();

    // Those of the run, found again for each launch.
    Engine::Ref<Zumblo::GameManager> run;
    Engine::Ref<Ui::Dialog> pauseDialog;
    Engine::Ref<Ui::Dialog> settings;
    Engine::Ref<Engine::Node> revive;
    Engine::Ref<Engine::Node> victory;
    Engine::Ref<Engine::Node> fail;
    // Real time, in the launch in which it began.
    double disagreeingSince = -1;
    std::string fault;
};
