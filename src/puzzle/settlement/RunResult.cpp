/*
 * Works out what a finished run pays and hands it over. The constructor reads the level and game
 * managers once, so the rewards stay fixed however long the panels are open. Normal rewards can be
 * saved as a debt, which granting them, a revive or PayOwed clears; extra rewards are granted
 * separately and never enter that debt.
 */
#include "puzzle/settlement/RunResult.h"

#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "economy/AssetManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/map/MapManager.h"

using namespace Engine;
using Asset::RewardInfo;
using GameData::LocalData;

namespace Zumblo {
namespace {

constexpr float kExtraFactor = 1.5f;
constexpr int kFirstFragments = 30;
constexpr int kMinFragments = 5;
constexpr int kMaxFragments = 8;

void Grant(const std::vector<RewardInfo>& rewards) {
    for (const RewardInfo& reward : rewards) Asset::AssetManager::Instance()->ReceiveCommodityInfo(reward);
}

}  // namespace

RunResult::RunResult(bool isVictory) : isVictory(isVictory) {
    const Level::LevelManager& level = *Level::LevelManager::Instance();
    // A victory counts as at least one wave, so its coins don't come to nothing at wave 0; a loss
    // there does pay 0 coins.
    passLevel = std::max(level.NowWave, isVictory ? 1 : 0);
    defeatCount = GameManager::Instance()->DefeatCount;
    normalRewards = {RewardInfo::Of(AssetType::Coin, passLevel * level.RewardCoinMultiple),
                     RewardInfo::Of(AssetType::Exp, defeatCount * level.RewardExpMultiple)};
    // With 4 waves and a coin multiple of 10, the normal reward is 40 coins and the extra one 60,
    // which makes 100 for a player who takes both.
    for (const RewardInfo& normal : normalRewards)
        extraRewards.push_back(RewardInfo::Of(normal.assetType, RoundToInt(normal.rewardNum * kExtraFactor)));
    if (!isVictory) return;

    // One key for each scene and level, so every level has its own first reward.
    firstRewardKey = Scene::Current().Name() + Key::FirstReward +
                     std::to_string(Map::MapManager::Instance()->SelectedLevel());
    isFirstReward = !LocalData::HasGlobalKey(firstRewardKey);
    const int fragments = isFirstReward ? kFirstFragments : Random::Range(kMinFragments, kMaxFragments + 1);
    extraRewards.push_back(RewardInfo::Of(AssetType::NormalBoxFragment, fragments));
}

void RunResult::GrantNormalRewards() const {
    Grant(normalRewards);
    CancelOwed();
}

void RunResult::GrantExtraRewards() const {
    Grant(extraRewards);
    // The first reward is used up only here. A victory whose extra rewards are not taken leaves
    // the key unset, and the next victory on that level offers the 30 fragments again.
    if (isFirstReward) LocalData::SetGlobalBool(firstRewardKey, true);
}

void RunResult::Owe() const { GameData::SaveList(Key::LostRunReward, normalRewards); }

void RunResult::CancelOwed() { LocalData::DeleteGlobalKey(Key::LostRunReward); }

void RunResult::PayOwed() {
    const std::optional<std::vector<RewardInfo>> owed = GameData::LoadList<RewardInfo>(Key::LostRunReward);
    if (!owed) return;
    for (const RewardInfo& reward : *owed) {
        // A loss at wave 0 or without a defeated enemy saves entries of amount 0, which are passed
        // over.
        if (reward.rewardNum > 0) Asset::AssetManager::Instance()->ReceiveCommodityInfo(reward);
    }
    CancelOwed();
}

}  // namespace Zumblo
