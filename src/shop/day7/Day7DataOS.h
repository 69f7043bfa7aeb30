#pragma once

#include <string>
#include <vector>

#include "core/save/MapItem.h"
#include "economy/RewardInfo.h"
#include "shop/day7/Day7TaskType.h"

namespace Engine {
class Record;
}

// The table of the seven-day event. The manager works on a copy, in which it fills in the state.
namespace Store::Day7 {

enum class Day7TabType {
    WelfareClaim,
    ChapterClearance,
    SoldierCollection,
    SoldierDevelopment,
    WatchAds,
    RemoveBlocks,
    EnergyMaster,
    DestroyEnemies,
};

struct Day7TaskData {
    std::string taskId;
    Day7TaskType type = Day7TaskType::CheckIn;
    int taskTarget = 1;
    // The event day of a check-in, or the level that soldiers are to reach.
    std::string taskValue;
    // A map is reported once, when it is cleared, so its task must be open by then: it belongs on day 1.
    GameData::MapItem taskMap = GameData::MapItem::Map1;
    std::vector<Asset::RewardInfo> rewards;

    std::string dateId;
    std::string tabId;
    int taskProgress = 0;
    bool isReceived = false;

    bool IsClaimable() const { return !isReceived && taskProgress >= taskTarget; }
    void Fields(Engine::Record& record);
};

struct Day7TabData {
    std::string tabId;
    Day7TabType tabType = Day7TabType::WelfareClaim;
    std::vector<Day7TaskData> taskData;

    void Fields(Engine::Record& record);
};

struct Day7DateData {
    std::string dateId;
    int day = 0;
    std::vector<Day7TabData> tabData;

    bool unlock = false;

    void Fields(Engine::Record& record);
};

// A milestone.
struct ActivityLevelRewardData {
    std::string id;
    Asset::RewardInfo reward;
    int needActivityLevelNum = 0;

    void Fields(Engine::Record& record);
};

struct Day7DataOS {
    std::vector<Day7DateData> dateData;
    // In ascending order of points.
    std::vector<ActivityLevelRewardData> activityLevelRewardData;

    void Fields(Engine::Record& record);
};

}  // namespace Store::Day7
