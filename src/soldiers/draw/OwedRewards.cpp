/*
 * Keeps the rewards still to be granted both in memory and in the save data, saving again after
 * each grant or replacement.
 */
#include "soldiers/draw/OwedRewards.h"

#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "soldiers/SoldierManager.h"

using Asset::RewardInfo;

namespace Store::Draw {

void OwedRewards::Load() {
    rewards = GameData::LoadList<RewardInfo>(Key::DrawRewardList).value_or(std::vector<RewardInfo>{});
    std::erase_if(rewards, [](const RewardInfo& reward) {
        return reward.soldierType == SoldierType::Normal || reward.rewardNum <= 0;
    });
}

void OwedRewards::Replace(std::vector<RewardInfo> rolled) {
    GrantAll();
    rewards = std::move(rolled);
    Save();
}

void OwedRewards::GrantNext() {
    // Copied out before the erase, which would leave a reference pointing at the next reward.
    // Throws when nothing is owed.
    const RewardInfo reward = rewards.at(0);
    rewards.erase(rewards.begin());
    Save();
    Soldier::SoldierManager::Instance()->AddSoldierFragment(reward.soldierType, reward.rewardNum);
}

void OwedRewards::GrantAll() {
    while (!rewards.empty()) GrantNext();
    // GrantNext has saved already unless the list was empty from the start; then this clears a
    // saved list whose entries Load dropped.
    Save();
}

void OwedRewards::Save() const {
    if (rewards.empty()) return GameData::LocalData::DeleteGlobalKey(Key::DrawRewardList);
    GameData::SaveList(Key::DrawRewardList, rewards);
}

}  // namespace Store::Draw
