#pragma once

#include "core/types/ElementalForce.h"
#include "core/types/EnemyType.h"
#include "engine/records/Record.h"

namespace Zumblo::Level {

// One level of a map, as the map table gives it.
struct MapLevelInfo {
    // The factor on the portal's health.
    float doorMul = 1;
    // Seconds between two enemies.
    float spawnIntervals = 3;
    int enemyWave = 5;
    bool isBoss = false;
    EnemyType bossType{};
    // Of the enemies of the waves.
    ::Soldier::ElementalForce elementalForce = ::Soldier::ElementalForce::Normal;

    void Fields(Engine::Record& record) {
        record.Field("doorMul", doorMul);
        record.Field("spawnIntervals", spawnIntervals);
        record.Field("enemyWave", enemyWave);
        record.Field("isBoss", isBoss);
        record.Field("bossType", bossType);
        record.Field("elementalForce", elementalForce);
        record.Require(enemyWave >= 1, "a level has at least one wave");
        record.Require(spawnIntervals > 0, "enemies need time between them");
    }
};

}  // namespace Zumblo::Level
