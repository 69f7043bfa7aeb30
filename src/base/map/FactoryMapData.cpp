/*
 * Ties the map table and the player's progress to their named record fields, and picks a boss by
 * level.
 */
#include "base/map/FactoryMapData.h"

#include <algorithm>

#include "engine/records/Record.h"

namespace Factory::Map {

// Levels past either end take the nearest boss: with three bosses, level 5 gives index 4, held to
// 2, and level 0 gives the first. The clamp needs a list that is not empty, which Fields requires.
EnemyType FactoryMapInfo::BossToFight(int level) const {
    return levelBosses[std::clamp(level - 1, 0, static_cast<int>(levelBosses.size()) - 1)];
}

void FactoryMapInfo::Fields(Engine::Record& record) {
    record.Field("maxLevel", maxLevel);
    record.Field("unlockLevel", unlockLevel);
    record.Field("incomeMultiple", incomeMultiple);
    record.Field("mapItem", mapItem);
    record.Field("levelEnemies", levelEnemies);
    record.Field("levelBosses", levelBosses);
    record.Require(!levelEnemies.empty() && !levelBosses.empty(), "a map needs an enemy and a boss");
}

void FactoryMapData::Fields(Engine::Record& record) {
    record.Field("factoryMapInfoList", factoryMapInfoList);
}

void FactoryMapUpgradeData::Fields(Engine::Record& record) {
    record.Field("curMap", curMap);
    record.Field("curLevel", curLevel);
    record.Field("isDone", isDone);
}

}  // namespace Factory::Map
