#pragma once

#include <vector>

#include "economy/RewardInfo.h"
#include "engine/records/Record.h"

namespace Ads {

// The table of the day's cumulative rewards, one to a tier.
struct AdsRewardData {
    std::vector<Asset::RewardInfo> rewardInfos;

    void Fields(Engine::Record& record) { record.Field("rewardInfos", rewardInfos); }
};

}  // namespace Ads
