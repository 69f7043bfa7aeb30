#pragma once

#include <optional>
#include <vector>

#include "core/save/MapItem.h"
#include "puzzle/level/TempBlockInfo.h"

namespace Map {

// The checkpoint of an unfinished run: how things stood when a wave began.
struct TempMapLevel {
    GameData::MapItem mapItem = GameData::MapItem::Map1;
    // The level within the map.
    int mapIndex = 0;
    // The wave.
    int level = 0;
    std::vector<Zumblo::TempBlockInfo> allGridPos;
    int castleHealth = 0;
    int doorHealth = 0;
    // The run's own level and experience.
    int skillLevel = 0;
    float skillExp = 0;
    // 0 without a living boss.
    int bossHealth = 0;
    // The talents picked, in order, by their places in the pool.
    std::vector<int> skillArray;
    // The revives used so far, and whether the free one is among them; a checkpoint saved before they were
    // kept has neither.
    int reviveCount = 0;
    bool isAdRevive = false;

    void Fields(Engine::Record& record);

    // Nothing when there is no checkpoint, or one that can't be used.
    static std::optional<TempMapLevel> Load();
    void Save() const;
};

}  // namespace Map
