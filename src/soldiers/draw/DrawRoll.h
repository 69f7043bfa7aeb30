#pragma once

#include "core/types/RareType.h"
#include "economy/RewardInfo.h"
#include "soldiers/draw/DrawData.h"

// The luck of the draws. A box gives a handful of one soldier's fragments. The advanced box also keeps a
// saved pity counter, which makes an Ssr unlikely soon after the last one and certain in the end.
namespace Store::Draw {

const DrawRewardInfo& RandomRewardInfo(const ChanceTable& rewardInfos);
ChanceTable FilterRewardInfo(const ChanceTable& rewardInfos, Soldier::RareType rareType);

// The advanced draws left until an Ssr is certain, that draw included.
int DrawsToGuarantee();

// A reward for each box, in order. Advanced boxes move the pity counter.
std::vector<Asset::RewardInfo> RollRewards(const ChanceTable& table, AssetType box, int boxCount);
Soldier::RareType HighestRarity(const std::vector<Asset::RewardInfo>& rewards);

}  // namespace Store::Draw
