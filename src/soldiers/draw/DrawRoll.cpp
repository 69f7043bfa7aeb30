/*
 * Turns a number of boxes into rewards by weighted picks from a chance table. RollRewards sends
 * advanced boxes through RollWithPity, which reads the saved countdown once, moves it with each
 * box and saves it after the batch. Other boxes are independent picks.
 */
#include "soldiers/draw/DrawRoll.h"

#include <algorithm>

#include "core/Config.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/WeightedPick.h"
#include "soldiers/catalogue/SoldierData.h"

using Asset::RewardInfo;
using Soldier::RareType;

namespace Store::Draw {
namespace {

constexpr int kMinFragments = 5;
constexpr int kMaxFragments = 9;
// Halving Ssr and doubling the rest cuts the ratio between them to a quarter: weights 2 and 98
// become 1 and 196, so a 2% chance falls to about 0.5%.
constexpr float kEarlySsrFactor = 0.5f;
constexpr float kEarlyOtherFactor = 2;

int RandomFragmentCount() { return Engine::Random::Range(kMinFragments, kMaxFragments + 1); }

bool IsSsr(const DrawRewardInfo& entry) { return entry.BaseInfo().rareType == RareType::Ssr; }

ChanceTable WithEarlyWeights(ChanceTable table) {
    for (DrawRewardInfo& entry : table) entry.chance *= IsSsr(entry) ? kEarlySsrFactor : kEarlyOtherFactor;
    return table;
}

std::vector<RewardInfo> RollWithPity(const ChanceTable& table, int boxCount) {
    std::vector<RewardInfo> rewards;
    int drawsLeft = DrawsToGuarantee();
    // Once a box has called for the early weights, they hold for the rest of the batch.
    ChanceTable pool = table;
    for (int box = 0; box < boxCount; ++box) {
        // With an advancedBoxCount of 10 this holds from 10 down to 5 draws left. The weights are
        // applied to the table, not to the pool, so they don't pile up from box to box.
        if (2 * drawsLeft >= Config::advancedBoxCount) pool = WithEarlyWeights(table);
        // Taken by value, as RandomRewardInfo returns a reference into a temporary table that is
        // gone after this statement.
        const DrawRewardInfo drawn =
            RandomRewardInfo(drawsLeft <= 1 ? FilterRewardInfo(pool, RareType::Ssr) : pool);
        rewards.push_back(RewardInfo::Fragments(drawn.soldierType, RandomFragmentCount()));
        drawsLeft = IsSsr(drawn) ? Config::advancedBoxCount : drawsLeft - 1;
    }
    GameData::SaveInt(Key::AdvancedBoxDrawCount, drawsLeft);
    return rewards;
}

}  // namespace

const DrawRewardInfo& RandomRewardInfo(const ChanceTable& rewardInfos) {
    const DrawRewardInfo* drawn = Utils::WeightedPick(rewardInfos, &DrawRewardInfo::chance);
    // When nothing could be picked the first entry stands in. An empty table makes at() throw.
    return drawn ? *drawn : rewardInfos.at(0);
}

ChanceTable FilterRewardInfo(const ChanceTable& rewardInfos, RareType rareType) {
    ChanceTable matches = rewardInfos;
    std::erase_if(matches,
                  [&](const DrawRewardInfo& entry) { return entry.BaseInfo().rareType != rareType; });
    return matches;
}

int DrawsToGuarantee() {
    const int saved = GameData::LoadInt(Key::AdvancedBoxDrawCount).value_or(Config::advancedBoxCount);
    // Keeps a saved count within the current setting: 12 saved against a setting of 10 gives 10,
    // and 0 gives 1.
    return std::clamp(saved, 1, Config::advancedBoxCount);
}

std::vector<RewardInfo> RollRewards(const ChanceTable& table, AssetType box, int boxCount) {
    if (box == AssetType::AdvancedBox) return RollWithPity(table, boxCount);
    std::vector<RewardInfo> rewards;
    for (int index = 0; index < boxCount; ++index) {
        const int count = RandomFragmentCount();
        rewards.push_back(RewardInfo::Fragments(RandomRewardInfo(table).soldierType, count));
    }
    return rewards;
}

RareType HighestRarity(const std::vector<RewardInfo>& rewards) {
    const auto& catalogue = Soldier::SoldierData::Current();
    // The comparison below goes by the order in which RareType is declared, so a rarer value has
    // to come later. An empty list gives R.
    RareType highest = RareType::R;
    for (const RewardInfo& reward : rewards)
        highest = std::max(highest, catalogue.GetSoldierBaseData(reward.soldierType)->rareType);
    return highest;
}

}  // namespace Store::Draw
