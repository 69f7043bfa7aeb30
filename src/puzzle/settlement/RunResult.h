#pragma once

#include <string>
#include <vector>

#include "economy/RewardInfo.h"

namespace Zumblo {

// What a finished run achieved, and what it pays.
class RunResult {
public:
    // Of the run that has just ended.
    explicit RunResult(bool isVictory);

    void GrantNormalRewards() const;
    // On top of the normal ones.
    void GrantExtraRewards() const;

    bool isVictory = false;
    // The waves reached and the enemies defeated.
    int passLevel = 0;
    int defeatCount = 0;
    std::vector<Asset::RewardInfo> normalRewards;
    std::vector<Asset::RewardInfo> extraRewards;
    // The extra rewards hold the large, one-time lot of box fragments.
    bool isFirstReward = false;

private:
    std::string firstRewardKey;
};

}  // namespace Zumblo
