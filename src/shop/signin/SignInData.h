#pragma once

#include <string>
#include <vector>

#include "economy/RewardInfo.h"

namespace Engine {
class Record;
}

namespace Ui {

// What one day of the sign-in cycle gives, all of it at once.
struct SignInRewardInfo {
    std::vector<Asset::RewardInfo> dailyRewardList;

    void Fields(Engine::Record& record);
};

// The days of the cycle, in order.
struct SignInData {
    static constexpr int CycleDays = 7;

    std::vector<SignInRewardInfo> dailyRewardList;

    void Fields(Engine::Record& record);
};

// The player's place in the cycle.
struct SignInInfo {
    // When the last claim was made; empty before the first.
    std::string signInTime;
    // Claims made in the current cycle.
    int cumulativeNum = 0;

    void Fields(Engine::Record& record);
};

}  // namespace Ui
