#pragma once

#include <vector>

#include "core/save/MapItem.h"
#include "core/types/EnemyType.h"

namespace Engine {
class Record;
}

namespace Factory::Map {

// One map of the base.
struct FactoryMapInfo {
    // The base level that finishes the map.
    int maxLevel = 1;
    // The base level at which the map before it is finished.
    int unlockLevel = 0;
    int incomeMultiple = 1;
    GameData::MapItem mapItem = GameData::MapItem::Map1;
    std::vector<EnemyType> levelEnemies;
    // The fight counts into this list from level 1 and the preview from `unlockLevel`, so the two agree where
    // the list repeats itself after that many entries.
    std::vector<EnemyType> levelBosses;

    EnemyType BossToFight(int level) const;
    EnemyType BossToPreview(int level) const { return BossToFight(level - unlockLevel); }
    void Fields(Engine::Record& record);
};

// The table of the base's maps, in the order they are played.
struct FactoryMapData {
    std::vector<FactoryMapInfo> factoryMapInfoList;

    int MapCount() const { return static_cast<int>(factoryMapInfoList.size()); }
    // Maps count from 1.
    const FactoryMapInfo& Info(int map) const { return factoryMapInfoList.at(map - 1); }
    void Fields(Engine::Record& record);
};

// How far the player has come. The level runs on across maps.
struct FactoryMapUpgradeData {
    int curMap = 1;
    int curLevel = 1;
    bool isDone = false;

    void Fields(Engine::Record& record);
};

}  // namespace Factory::Map
