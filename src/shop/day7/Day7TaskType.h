#pragma once

namespace Store::Day7 {

// What a task of the seven-day event counts.
enum class Day7TaskType {
    CheckIn,
    Recharge,
    ChapterClearance,
    SoldierCollection,
    SoldierDevelopment,
    WatchAds,
    RemoveBlocks,
    EnergyMaster,
    DestroyEnemies,
};

}  // namespace Store::Day7
