#pragma once

#include <vector>

#include "economy/RewardInfo.h"

namespace Store::Draw {

// The rewards that have been rolled and not yet granted. Each leaves the saved list in the frame in which it
// enters the collection, so it is granted exactly once wherever the game is killed.
class OwedRewards {
public:
    // What an interrupted draw has left.
    void Load();
    // Settles what is still owed first.
    void Replace(std::vector<Asset::RewardInfo> rolled);
    void GrantNext();
    void GrantAll();

private:
    void Save() const;

    std::vector<Asset::RewardInfo> rewards;
};

}  // namespace Store::Draw
