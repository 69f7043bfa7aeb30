#pragma once

#include <vector>

#include "puzzle/level/MapLevelInfo.h"

namespace Zumblo::Level {

// The levels of one map and the numbers that they share.
struct MapLeveConfig {
    std::vector<MapLevelInfo> configList;
    // Each wave draws its kind from these.
    std::vector<EnemyType> levelEnemies;
    // An enemy's health on the first level, and what each further level adds.
    int defaultHealth = 50;
    int levelGrowHealth = 15;
    int portalMaxHealth = 0;
    int castleMaxHealth = 0;
    // Coins for each wave passed, and experience for each enemy defeated.
    int rewardCoinNum = 0;
    int rewardExpNum = 0;
    // The garbage rows that a fresh run opens with.
    int defaultLine = 0;

    int SmallLevelCount() const { return static_cast<int>(configList.size()); }

    void Fields(Engine::Record& record) {
        record.Field("configList", configList);
        record.Field("levelEnemies", levelEnemies);
        record.Field("defaultHealth", defaultHealth);
        record.Field("levelGrowHealth", levelGrowHealth);
        record.Field("portalMaxHealth", portalMaxHealth);
        record.Field("castleMaxHealth", castleMaxHealth);
        record.Field("rewardCoinNum", rewardCoinNum);
        record.Field("rewardExpNum", rewardExpNum);
        record.Field("defaultLine", defaultLine);
        record.Require(!configList.empty(), "a map has at least one level");
        record.Require(portalMaxHealth > 0 && castleMaxHealth > 0, "the portal and the castle need health");
    }
};

}  // namespace Zumblo::Level
