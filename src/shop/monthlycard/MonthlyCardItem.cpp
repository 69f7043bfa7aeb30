/*
 * Fills one card's cell and pays out its daily rewards. Init draws both reward groups and hooks
 * the button, then the saved time of the last claim decides whether the button or the received
 * mark shows. That check runs again when the day turns, and a claim moves the cell straight to its
 * received state.
 */
#include "shop/monthlycard/MonthlyCardItem.h"

#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "shop/monthlycard/MonthlyCardData.h"

using namespace Engine;

namespace Store::MonthlyCard {

namespace {

std::string ClaimKey(const MonthlyCardInfo& card) { return Key::SubscriptionVipReceiveTime + card.id; }

}  // namespace

void MonthlyCardItem::Bind(Binder& bind) {
    bind.Field("receiveBtn", receiveBtn);
    bind.Field("received", received);
    bind.Field("buyRewardParent", buyRewardParent);
    bind.Field("dailyRewardParent", dailyRewardParent);
}

void MonthlyCardItem::Init(const MonthlyCardInfo& info) {
    data = &info;
    Asset::ShowRewards(*buyRewardParent, {info.buyReward});
    Asset::ShowRewards(*dailyRewardParent, info.dailyRewards);
    receiveBtn->onClick.Add(*this, [this] { ReceiveVipReward(); });
    InitReceiveState();
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] { InitReceiveState(); });
}

void MonthlyCardItem::InitReceiveState() {
    const std::optional<DateTime> lastClaim = GameData::LoadDate(ClaimKey(*data));
    // A card with no saved claim can be claimed at once. Otherwise the saved time must lie on an
    // earlier day than the game's clock, however few hours have passed.
    const bool isClaimable = !lastClaim || Utils::GameClock::IsLaterDay(*lastClaim);
    receiveBtn->GetNode().SetActive(isClaimable);
    received->SetActive(!isClaimable);
}

void MonthlyCardItem::ReceiveVipReward() {
    // The button is gone once claimed, but a second tap may come in the same frame.
    if (!receiveBtn->GetNode().IsActive()) return;
    // The claim is recorded and the button hidden before the payout, so a call that arrives during
    // the payout stops at the check above.
    GameData::SaveDate(ClaimKey(*data), Utils::GameClock::Now());
    receiveBtn->GetNode().SetActive(false);
    received->SetActive(true);
    Asset::AssetManager::Instance()->GetRewardList(data->dailyRewards, true);
}

}  // namespace Store::MonthlyCard
