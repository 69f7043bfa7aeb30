#pragma once

#include "core/Singleton.h"
#include "engine/base/Event.h"

namespace Manager {

// The tick that every countdown shares: once a second of real time, also while the game is paused.
class GlobalManager : public Singleton<GlobalManager> {
public:
    Engine::Event<> timeUpdateActionPerRealSec;

private:
    void OnStart() override { Tick(); }
    void Tick() {
        timeUpdateActionPerRealSec();
        AfterReal(1, [this] { Tick(); });
    }
};

}  // namespace Manager
