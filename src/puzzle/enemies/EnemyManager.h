#pragma once

#include "core/Singleton.h"

namespace Zumblo::Enemy {

// What is done to all the enemies of the waves at once. The boss is not among them.
class EnemyManager : public Singleton<EnemyManager> {
public:
    // Takes up the value of the talent that slows enemies, also for those on the field.
    void UpdateSpeedMul();
    // For real seconds.
    void FreezeAllEnemies(float freezeTime);

    float speedMul = 1;
};

}  // namespace Zumblo::Enemy
