/*
 * Runs one pack's card, from the tap to the saved count. Both buttons lead to `Take`, which
 * settles the cost by its type; a take that goes through arrives in `ReceiveReward` and then
 * `CountTake`, which saves, redraws and tells the listeners. `Init` has to come first, since the
 * other methods read the pack through a pointer that is null until then. A daily limit's count is
 * renewed at loading and again when the offers' day turns.
 */
#include "shop/everyday/EveryDayPackItemView.h"

#include "core/flow/GlobalManager.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/ViewUtils.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "economy/assets/PriceGate.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/everyday/EveryDayManager.h"

using namespace Engine;

namespace Store::EveryDay {

namespace {

// Gifts share one title, `everyDay/pack/Ad`, and light the tab's red dot; a pack with a price has
// a title of its own, by its id.
bool IsGift(const NewcomerPackDetailData& pack) {
    return pack.costType == CostType::Free || pack.costType == CostType::Ads;
}

}  // namespace

void EveryDayPackItemView::Bind(Binder& bind) {
    bind.Field("titleTv", titleTv);
    bind.Field("rewardContent", rewardContent);
    bind.Field("messageTv", messageTv);
    bind.Field("priceTv", priceTv);
    bind.Field("diamondPriceTv", diamondPriceTv);
    bind.Field("buyBtn", buyBtn);
    bind.Field("adsBuyBtn", adsBuyBtn);
    bind.Field("boughtGo", boughtGo);
}

void EveryDayPackItemView::Init(const NewcomerPackDetailData& pack, PackTabType tab) {
    // Set before the calls below, which read the pack through it. The pack has to outlive the
    // card.
    data = &pack;
    tabType = tab;
    Asset::ShowRewards(*rewardContent, pack.rewards);
    // The count has to be loaded before `RefreshStateUi` draws from it.
    InitCountDailyData();
    titleTv->SetTerm("everyDay/pack/" + (IsGift(pack) ? "Ad" : pack.id));
    ShowPrice();
    buyBtn->onClick.Add(*this, [this] { Take(); });
    adsBuyBtn->onClick.Add(*this, [this] { Take(); });
    RefreshStateUi();
    // The offers' day turns at 16:00; a card shows the new day's takes then.
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] {
        // A limit for ever has nothing to renew when the day turns.
        if (!IsDaily()) return;
        countDailyData.Renew(Utils::GetDateTime);
        RefreshStateUi();
    });
}

void EveryDayPackItemView::InitCountDailyData() {
    countDailyData = DataManager::LoadCountDailyData(data->id);
    // Renewed before the first drawing, so that takes of an earlier day don't use up today's.
    if (IsDaily()) countDailyData.Renew(Utils::GetDateTime);
}

void EveryDayPackItemView::ShowPrice() {
    const bool costsDiamonds = data->costType == CostType::Diamond;
    priceTv->GetNode().SetActive(!costsDiamonds);
    priceTv->SetTerm(data->costType == CostType::Free ? "text/Free" : "text/Take");
    diamondPriceTv->GetNode().SetActive(costsDiamonds);
    diamondPriceTv->SetText(std::to_string(data->costNum));
    // The condition keeps copies of the price and the cost type, so it can run after this method
    // has returned. At a price of 50 it holds from a balance of 50 up; for a pack not priced in
    // diamonds it holds at any balance.
    Asset::PriceGate::Watch(*buyBtn, [costsDiamonds, price = data->costNum] {
        return !costsDiamonds || Asset::AssetManager::Instance()->Diamond() >= price;
    });
}

// Shows one of three nodes: the mark of a sold-out pack, the ad button or the plain button. It has
// to run after every change of the count, as it also puts the red dot right.
void EveryDayPackItemView::RefreshStateUi() {
    const bool isBonus = data->costType == CostType::Ads;
    buyBtn->GetNode().SetActive(!IsSoldOut() && !isBonus);
    adsBuyBtn->GetNode().SetActive(!IsSoldOut() && isBonus);
    boughtGo->SetActive(IsSoldOut());
    // A limit of 0 means no limit, so there is no number to show.
    messageTv->GetNode().SetActive(data->purchaseLimit > 0);
    messageTv->SetTerm(IsDaily() ? "text/LeftToday" : "everyDay/Left");
    messageTv->SetParameter("value", Remaining());
    NotifyTipsData(IsGift(*data) && Remaining() > 0);
}

// Repeating a call is harmless: the manager refreshes its dots only when the id was really added
// or removed.
void EveryDayPackItemView::NotifyTipsData(bool show) {
    const auto manager = EveryDayManager::Instance();
    show ? manager->AddTipsData(tabType, data->id) : manager->RemoveTipsData(tabType, data->id);
}

int EveryDayPackItemView::Remaining() const { return countDailyData.Left(data->purchaseLimit); }

// The limit is tested first, so a pack without one never sells out, whatever `Remaining` answers.
bool EveryDayPackItemView::IsSoldOut() const { return data->purchaseLimit > 0 && Remaining() == 0; }

bool EveryDayPackItemView::IsDaily() const {
    return data->purchaseLimitType == PackPurchaseLimitType::EveryDay;
}

void EveryDayPackItemView::Take() {
    if (IsSoldOut()) return;
    switch (data->costType) {
        case CostType::Free:
            return ReceiveReward();
        case CostType::Ads:
            return LookAds();
        case CostType::Diamond:
            // The reward hangs on the callback, so the tap itself neither grants nor counts
            // anything.
            return Asset::AssetManager::Instance()->AssetConsumptionDiamond(data->costNum,
                                                                            [this] { ReceiveReward(); });
        case CostType::Direct:
            Utils::ViewShake(GetNode());
            ReceiveReward();
            // Comes after the take is saved. A `costNum` of 6 adds 6 to the recharge day's money,
            // and the manager then tells the recharge cards and the first-recharge panel.
            return EveryDayManager::Instance()->AddDailyRecharge(static_cast<float>(data->costNum));
    }
}

void EveryDayPackItemView::LookAds() {
    Ads::AdsManager::Instance()->ShowRewardedAd([this] { ReceiveReward(); });
}

// Grants and counts together. A purchase that pays for several packs at once calls `CountTake`
// alone, so it has to grant the rewards itself.
void EveryDayPackItemView::ReceiveReward() {
    Asset::AssetManager::Instance()->GetRewardList(data->rewards, true);
    CountTake();
}

void EveryDayPackItemView::CountTake() {
    // A daily count belongs to a day, so its take needs the time conversion too; a count for ever
    // just grows.
    if (IsDaily())
        countDailyData.Take(Utils::GetDateTime);
    else
        ++countDailyData.count;
    // Saved before `onTaken`, so a listener that asks for `Remaining` finds the new count, already
    // stored.
    DataManager::SaveCountDailyData(data->id, countDailyData);
    RefreshStateUi();
    onTaken();
}

}  // namespace Store::EveryDay
