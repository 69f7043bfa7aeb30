/*
 * Fills one coin cell, which is either sold for diamonds or claimed for free after an ad. A free
 * cell moves between ready, waiting and done: Claim saves the count and picks the next state, the
 * countdown leads back to ready, and the turn of the day renews the count. `isReady` goes hand in
 * hand with this cell's share of the shop's red dot, so each ShowReady must be matched by one
 * Claim.
 */
#include "shop/store/ShopCoinItemView.h"

#include "core/amount/CoinUnit.h"
#include "core/flow/GlobalManager.h"
#include "core/utils/TimeUtils.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/store/StoreManager.h"

using namespace Engine;

namespace Store {

void ShopCoinItemView::Bind(Binder& bind) {
    bind.Field("numTv", numTv);
    bind.Field("buyBtn", buyBtn);
    bind.Field("costTv", costTv);
    bind.Field("done", done);
    bind.Field("countdown", countdown);
    bind.Field("countdownTv", countdownTv);
    bind.Field("tip", tip);
}

void ShopCoinItemView::Init(const CommodityInfo& info) {
    data = &info;
    numTv->SetText("x" + Utils::CoinUnit(info.contentNum, false));
    const bool isFree = info.buyType == BuyType::Ad;
    buyBtn->GetNode().At("Icon").SetActive(!isFree);
    buyBtn->GetNode().At("Bonus").SetActive(isFree);
    if (isFree) return InitFree();
    costTv->SetText(std::to_string(info.cost));
    buyBtn->onClick.Add(*this, [this] {
        // Grant is handed over as the callback of the charge, not called here.
        Asset::AssetManager::Instance()->AssetConsumptionDiamond(data->cost, [this] { Grant(); });
    });
    Asset::PriceGate::Watch(
        *buyBtn, [price = info.cost] { return Asset::AssetManager::Instance()->Diamond() >= price; });
}

void ShopCoinItemView::InitFree() {
    state = FreeRewardState::LoadToday(data->commodityId);
    costTv->SetTerm("shop/FreeCount");
    costTv->SetParameter("value", RemainingCount());
    costTv->SetParameter("max", data->dailyCount);
    buyBtn->onClick.Add(*this, [this] {
        // A second press before the first is answered finds the offer taken.
        if (isReady) Ads::AdsManager::Instance()->ShowRewardedAd([this] { Claim(); });
    });
    // Both handlers are added before the early return below, since a cell that starts used up must
    // still open again on a new day.
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] { ShowNewDay(); });
    if (RemainingCount() == 0) return ShowDone();
    const float wait = state.WaitLeft(FreeRewardCountdown);
    wait > 0 ? ShowWait(wait) : ShowReady();
}

void ShopCoinItemView::ShowNewDay() {
    if (!state.Renew()) return;
    costTv->SetParameter("value", RemainingCount());
    receiveTime.Stop();
    countdown->SetActive(false);
    done->SetActive(false);
    // A cell that is already ready has added its 1 to the red dot, and a second ShowReady would
    // count it twice.
    if (!isReady) ShowReady();
}

void ShopCoinItemView::Claim() {
    // The ad answers later, so readiness is tested again and a second answer grants nothing.
    if (!isReady) return;
    Grant();
    state.Claim(data->commodityId);
    isReady = false;
    tip->SetActive(false);
    StoreManager::Instance()->SetMainTabTip(-1);
    costTv->SetParameter("value", RemainingCount());
    // With a daily count of 3, the first claim leaves 2 and starts the full wait; the third leaves
    // 0 and shows the cell as done.
    RemainingCount() > 0 ? ShowWait(FreeRewardCountdown) : ShowDone();
}

// Held at 0 when more claims are saved than the catalogue allows, and for the default daily count
// of -1.
int ShopCoinItemView::RemainingCount() const { return std::max(data->dailyCount - state.count, 0); }

void ShopCoinItemView::Grant() {
    const auto assets = Asset::AssetManager::Instance();
    assets->AddAssetAnim(assets->AssetAnimParent->ToLocal(GetNode().Position()), AssetType::Coin,
                         data->contentNum);
}

void ShopCoinItemView::ShowWait(float seconds) {
    buyBtn->GetNode().SetActive(false);
    countdown->SetActive(true);
    receiveTime.Start(
        seconds, [this](float left) { countdownTv->SetText(Utils::FormatMinutesTime(left)); },
        [this] { ShowReady(); });
}

void ShopCoinItemView::ShowReady() {
    isReady = true;
    buyBtn->GetNode().SetActive(true);
    countdown->SetActive(false);
    tip->SetActive(true);
    StoreManager::Instance()->SetMainTabTip(1);
}

void ShopCoinItemView::ShowDone() {
    buyBtn->GetNode().SetActive(false);
    countdown->SetActive(false);
    done->SetActive(true);
}

}  // namespace Store
