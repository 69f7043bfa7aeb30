#pragma once

#include <string>
#include <vector>

#include "economy/RewardInfo.h"

namespace Engine {
class Record;
}

namespace Store::Retain {

// The rewards for coming back, one for each play day in turn; the last serves every later day.
struct RetainData {
    std::vector<Asset::RewardInfo> nextDayRewardInfos;

    void Fields(Engine::Record& record);
};

// Where the player stands on the current play day, saved as it grows.
struct NextDayData {
    // When the current play day began: the first launch on its date.
    std::string today;
    // Seconds of play counted on it.
    float duration = 0;
    // Play days that followed the first one.
    int index = 0;
    // The reward of the last play day was taken.
    bool isReceiveReward = false;
    // The last play day reached its play time, so its reward is owed until it is taken. Older saves lack it
    // and owe nothing.
    bool isDoneLastDay = false;
    // The indexes of earlier play days whose rewards were earned and not yet taken, oldest first. They come
    // before the last play day's result.
    std::vector<int> owed;

    void Fields(Engine::Record& record);
};

}  // namespace Store::Retain
