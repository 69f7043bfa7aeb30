#pragma once

#include <vector>

#include "economy/RewardInfo.h"

namespace Map {

// What a map gives for a number of its levels.
struct MapRewardInfo {
    std::vector<Asset::RewardInfo> rewardInfos;
    int unlockLevel = 1;

    void Fields(Engine::Record& record) {
        record.Field("rewardInfos", rewardInfos);
        record.Field("unlockLevel", unlockLevel);
    }
};

}  // namespace Map
