/*
 * Shows the day's bonus count against the reward tiers and pays out those that are due. `OnStart`
 * fills the cells from the table once, while `Refresh` redraws the state from `AdsManager` on
 * enabling, on events and after a claim. `receiveCount` and `TiersReached` split the cells into
 * claimed, due and not yet reached.
 */
#include "economy/bonus/CumulativeAdsRewards.h"

#include "core/BaseAction.h"
#include "core/Config.h"
#include "core/flow/GlobalManager.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace Engine;
using Ads::AdsManager;
using Asset::AssetManager;

namespace Ui {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.3f;
constexpr float kPulseDelay = 1;
constexpr int kPulseStrokes = 3;

}  // namespace

void CumulativeAdsRewards::Bind(Binder& bind) {
    bind.Field("rewardList", rewardList);
    bind.Field("progress", progress);
    bind.Field("watchCount", watchCount);
    bind.Field("receiveBtn", receiveBtn);
}

void CumulativeAdsRewards::OnStart() {
    const auto& rewards = AdsManager::Instance()->AdsRewardData().rewardInfos;
    for (int tier = 0; tier < rewardList->ChildCount(); ++tier) {
        // `at` throws past the end of the table, so the table needs at least as many tiers as the
        // list has cells.
        const Asset::RewardInfo reward = rewards.at(tier);
        const Node& cell = rewardList->Child(tier);
        cell.At<Image>("Reward/Icon").sprite = AssetManager::Instance()->GetAssetIcon(reward.assetType);
        cell.At<Label>("Reward/Num").SetText("x" + std::to_string(reward.rewardNum));
        cell.Require<Button>().onClick.Add(*this,
                                           [reward] { AssetManager::Instance()->CheckAssetDetail(reward); });
    }
    receiveBtn->onClick.Add(*this, [this] { Claim(); });
    BaseAction::OnWatchRewardAds.Add(*this, [this] { Refresh(); });
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] { Refresh(); });
}

void CumulativeAdsRewards::Refresh() {
    // `OnDisable` leaves the event handlers in place, so they also run while the panel is hidden.
    // `OnEnable` makes up for what is skipped here.
    if (!IsActive()) return;
    const Ads::AdsWatchData& today = AdsManager::Instance()->AdsWatchData();
    const int allowReceive = AdsManager::Instance()->TiersReached();
    watchCount->SetText(std::to_string(today.watchCount));
    progress->fillAmount = Clamp01(static_cast<float>(today.watchCount) / Config::AdsRewardEveryDayMaxCount);
    // Live exactly while a claim would pay: once every tier reached is claimed it waits for the next.
    receiveBtn->interactable = allowReceive > today.receiveCount;

    // The old pulse has to go first, as a cell claimed since then must stop at its normal size.
    StopPulse();
    if (allowReceive > today.receiveCount)
        pulse = Tweens::Sequence(*this).RealTime().Loops(kForever, LoopType::Yoyo);
    // Every cell, as a new date's counters may have begun since the last opening.
    for (int tier = 0; tier < rewardList->ChildCount(); ++tier) {
        Node& cell = rewardList->Child(tier);
        // With 2 claimed and 4 reached, tiers 0 and 1 are done, 2 and 3 are due and pulse, and 4
        // is still to be reached.
        const bool isClaimed = tier < today.receiveCount;
        cell.At("Achieve").SetActive(tier < allowReceive);
        cell.At("Reward").SetActive(!isClaimed);
        cell.At("Done").SetActive(isClaimed);
        // A cell that passes is reached but unclaimed, which implies the condition under which
        // `pulse` was created above.
        if (isClaimed || tier >= allowReceive) continue;
        // Inserted at 0, so that all due cells beat together. The odd number of strokes leaves a
        // cell enlarged, and the yoyo of the whole sequence then brings it back.
        pulse.Insert(0, Tweens::Scale(cell, kPulseScale, kPulseTime)
                            .Delay(kPulseDelay)
                            .Loops(kPulseStrokes, LoopType::Yoyo));
    }
}

void CumulativeAdsRewards::Claim() {
    AdsManager& ads = *AdsManager::Instance();
    const int claimed = ads.AdsWatchData().receiveCount;
    const int reached = ads.TiersReached();
    if (claimed >= reached) return;
    const auto first = ads.AdsRewardData().rewardInfos.begin();
    // The end is exclusive: with 1 claimed and 3 reached, the rewards at indexes 1 and 2 are
    // granted.
    AssetManager::Instance()->GetRewardList(std::vector(first + claimed, first + reached));
    ads.ReceiveAdsWatchReward(reached);
    Refresh();
}

void CumulativeAdsRewards::StopPulse() {
    pulse.Kill();
    // A pulse can be cut off at any point of a stroke, so the scale is put back by hand.
    for (Node* cell : rewardList->Children()) cell->SetScale(1);
}

}  // namespace Ui
