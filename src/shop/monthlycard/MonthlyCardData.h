#pragma once

#include <string>
#include <vector>

#include "economy/RewardInfo.h"
#include "engine/records/Record.h"

namespace Store::MonthlyCard {

// One card. Its id names its saved claim, so it must not change once players have claimed it.
struct MonthlyCardInfo {
    std::string id;
    // Shown above the daily rewards, as what the card brings in a month.
    Asset::RewardInfo buyReward;
    std::vector<Asset::RewardInfo> dailyRewards;

    void Fields(Engine::Record& record) {
        record.Field("id", id);
        record.Field("buyReward", buyReward);
        record.Field("dailyRewards", dailyRewards);
    }
};

// The table of the cards, in the order of their cells.
struct MonthlyCardData {
    std::vector<MonthlyCardInfo> vipInfos;

    void Fields(Engine::Record& record) { record.Field("vipInfos", vipInfos); }
};

}  // namespace Store::MonthlyCard
