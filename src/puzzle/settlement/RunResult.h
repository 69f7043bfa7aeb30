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

    // They are owed no more once granted.
    void GrantNormalRewards() const;
    // On top of the normal ones.
    void GrantExtraRewards() const;
    // A loss that may yet be revived owes its normal rewards until the player revives or gives up. A game
    // left there, or killed, has lost the run: the next launch pays for it (`PayOwed`).
    void Owe() const;
    // A revive: the run goes on, and owes nothing.
    static void CancelOwed();
    // Pays a loss that was left at its revive offer.
    static void PayOwed();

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
