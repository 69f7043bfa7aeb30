#pragma once

#include "base/buildings/WorkTimer.h"
#include "engine/scene/Component.h"

namespace Factory::Building::Barracks {

// One spawn slot of a barracks. From the moment it is shown it turns out a plain soldier in every cycle.
class BarracksLocation : public Engine::Component {
public:
    // The seconds that a cycle takes without the speed boost. Each cycle reads both as it begins.
    float CreateSpeed = 0;

private:
    void OnStart() override;
    void OnDestroy() override { currentProgress.Stop(); }
    void StartCycle();
    void CreateSoldier();

    WorkTimer currentProgress;
};

}  // namespace Factory::Building::Barracks
