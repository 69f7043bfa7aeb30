/*
 * Draws one day of the daily recharge and pays out its reward. `Init` ties the card to a record
 * held by `EveryDayManager`, so the manager must have loaded its records by then. The card writes
 * its claim straight into that record and has the manager save the whole set. Later redraws come
 * from two shared actions, one for recharges and one for the first card's claim.
 */
#include "shop/everyday/RechargeItemView.h"

#include "core/BaseAction.h"
#include "core/utils/TimeUtils.h"
#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/store/StoreManager.h"

using namespace Engine;

namespace Store::EveryDay {

void RechargeItemView::Bind(Binder& bind) {
    bind.Field("titleTv", titleTv);
    bind.Field("progressGo", progressGo);
    bind.Field("rewardContent", rewardContent);
    bind.Field("goBtn", goBtn);
    bind.Field("receiveBtn", receiveBtn);
    bind.Field("receivedGo", receivedGo);
    bind.Field("noOpenGo", noOpenGo);
}

void RechargeItemView::Init(const DailyRechargeTaskData& task, DateTime today) {
    data = &task;
    titleTv->SetParameter("value", task.day);
    // Finds the record that `RefreshStateUi` draws from, so it has to come first.
    InitData();
    RefreshStateUi(today);
    Asset::ShowRewards(*rewardContent, task.rewards);
    receiveBtn->onClick.Add(*this, [this] { ReceiveRewardClickListener(); });
    goBtn->onClick.Add(*this, [] { StoreManager::Instance()->OpenDiamondDialog(); });
    // The action is raised for whichever day was recharged; `PayListener` picks out this card's.
    BaseAction::dailyRechargeAction.Add(*this, [this](std::int64_t day) { PayListener(day); });
    if (IsFirst()) BaseAction::firstRechargeAction.Add(*this, [this] { RefreshFirstState(); });
}

void RechargeItemView::InitData() {
    DailyRechargeRecords& records = EveryDayManager::Instance()->dailyRechargeUpgradeData;
    // The position in the list picks the record: with three records, the card at index 2 gets the
    // third and the one at index 3 stays locked. Another node placed before the cards would shift
    // them all.
    const int index = GetNode().SiblingIndex();
    if (index >= records.Count()) return;
    // Bound by reference, because the record's address is kept. The record must stay where it is
    // in the manager's collection while the card lives.
    auto& [key, record] = *std::next(records.begin(), index);
    dateTime = key;
    saveData = &record;
}

void RechargeItemView::RefreshStateUi(DateTime today) {
    // A locked card is drawn from an empty record. Its date means nothing then, so both tests of
    // the date below look at `saveData` first.
    const DailyRechargeDetailData record = saveData ? *saveData : DailyRechargeDetailData{};
    const DateTime date = Utils::FormatTime(dateTime);
    // A day that has earned its reward is never shown as locked, even if the clock has been set back since.
    const bool isWaiting = !record.isReceive && !record.IsClaimable();
    receivedGo->SetActive(record.isReceive);
    receiveBtn->GetNode().SetActive(record.IsClaimable());
    progressGo->GetNode().SetActive(!record.isReceive);
    progressGo->SetText(isWaiting ? "0/1" : "1/1");
    // An unpaid record of today shows 0/1 with the go button, one of a later day shows the lock,
    // and one of an earlier day shows neither.
    goBtn->GetNode().SetActive(isWaiting && saveData && Utils::IsOneDay(date, today));
    noOpenGo->SetActive(isWaiting && (!saveData || today < date));

    const auto manager = EveryDayManager::Instance();
    // One id for each task day, so the tab's dot stays lit until the last claimable card is
    // claimed.
    const std::string id = "DailyRecharge_" + std::to_string(data->day);
    record.IsClaimable() ? manager->AddTipsData(PackTabType::DailyRecharge, id)
                         : manager->RemoveTipsData(PackTabType::DailyRecharge, id);
}

void RechargeItemView::PayListener(std::int64_t today) {
    // The action carries the record's key, not the time of the recharge, so an exact match is
    // enough. The money is already in the record when it is raised.
    if (!saveData || dateTime != today) return;
    Log::Info("收到充值通知{}", today);
    RefreshStateUi(Utils::FormatTime(today));
}

// Uses the manager's recharge day rather than the clock, so the card agrees with the records even
// after midnight has passed in play.
void RechargeItemView::RefreshFirstState() { RefreshStateUi(EveryDayManager::Instance()->RechargeDay()); }

void RechargeItemView::ReceiveRewardClickListener() {
    // The first card's record can also be claimed in the first-recharge panel, so the record is
    // asked again here.
    if (!saveData || !saveData->IsClaimable()) return;
    // Marked and saved before the reward is granted, so a repeated call stops at the check above.
    saveData->isReceive = true;
    EveryDayManager::Instance()->SaveDailyRechargeData();
    RefreshStateUi(EveryDayManager::Instance()->RechargeDay());
    Asset::AssetManager::Instance()->GetRewardList(data->rewards, true);
    // Retires the first-recharge panel, which offers the same claim, and redraws this card once
    // more.
    if (IsFirst()) BaseAction::firstRechargeAction();
}

}  // namespace Store::EveryDay
