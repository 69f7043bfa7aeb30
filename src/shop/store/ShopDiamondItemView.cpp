/*
 * Shows one diamond offer as an ad claim or as a pack taken directly. An ad claim is saved first
 * and then announced through lookAdsGetDiamondAction, so that the offer's other cell reloads the
 * same record. A pack goes through StoreManager::TakeDiamondPack, which counts the take and calls
 * back ReceiveReward on the page's cell and ShowTaken on the dialog's. `isDialog` keeps the
 * dialog's cell from touching the red dot.
 */
#include "shop/store/ShopDiamondItemView.h"

#include "core/BaseAction.h"
#include "core/amount/CoinUnit.h"
#include "core/flow/GlobalManager.h"
#include "core/save/SavedRecord.h"
#include "core/utils/TimeUtils.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/day7/Day7Manager.h"
#include "shop/store/StoreManager.h"

using namespace Engine;

namespace Store {

void ShopDiamondItemView::Bind(Binder& bind) {
    bind.Field("numTv", numTv);
    bind.Field("priceTv", priceTv);
    bind.Field("countTv", countTv);
    bind.Field("adBtn", adBtn);
    bind.Field("payBtn", payBtn);
    bind.Field("countdown", countdown);
    bind.Field("countdownText", countdownText);
    bind.Field("firstRecharge", firstRecharge);
    bind.Field("firstRechargeNumText", firstRechargeNumText);
    bind.Field("adsContent", adsContent);
    bind.Field("payContent", payContent);
    bind.Field("done", done);
    bind.Field("tip", tip);
}

void ShopDiamondItemView::Init(const CommodityInfo& d, bool isD) {
    data = &d;
    isDialog = isD;
    numTv->SetText("x" + Utils::CoinUnit(d.contentNum, false));
    adsContent->SetActive(d.buyType == BuyType::Ad);
    payContent->SetActive(d.buyType == BuyType::Direct);
    adBtn->onClick.Add(*this, [this] {
        // A second press before the first is answered finds the offer taken.
        if (IsReady()) Ads::AdsManager::Instance()->ShowRewardedAd([this] { Claim(); });
    });
    payBtn->onClick.Add(*this, [this] { StoreManager::Instance()->TakeDiamondPack(*data); });
    if (d.buyType == BuyType::Ad) InitAdState();
    if (d.buyType == BuyType::Direct) InitDirectState();
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] { ShowNewDay(); });
}

void ShopDiamondItemView::ShowNewDay() {
    if (data->buyType == BuyType::Direct) return StoreManager::ShowTakesLeft(*payContent, *data);
    // Read before Renew, which sets the count to 0 and would make a used-up offer look ready
    // already. An offer at 3 of 3 must be seen as not ready here to get its red dot back.
    const bool wasReady = IsReady();
    if (data->buyType != BuyType::Ad || !freeRewardState.Renew()) return;
    RefreshAdCountdown(false);
    if (!isDialog && !wasReady) StoreManager::Instance()->SetMainTabTip(1);
}

bool ShopDiamondItemView::IsReady() const {
    // Readiness is worked out from the count and the countdown, not stored. A daily count of -1 is
    // never ready, as 0 is not below it.
    return data && data->buyType == BuyType::Ad && !receiveTime.IsRunning() &&
           freeRewardState.count < data->dailyCount;
}

void ShopDiamondItemView::InitAdState() {
    BaseAction::lookAdsGetDiamondAction.Add(
        *this, [this](ShopDiamondItemView* v, const std::string& id) { RefreshAdState(v, id); });
    RefreshAdCountdown(false);
    // IsReady depends on the count and countdown that RefreshAdCountdown has just set, so it is
    // asked afterwards.
    if (!isDialog && IsReady()) StoreManager::Instance()->SetMainTabTip(1);
}

void ShopDiamondItemView::RefreshAdCountdown(bool afterClaim) {
    // The record is read again because the claim may have been made in the offer's other cell.
    freeRewardState = FreeRewardState::LoadToday(data->commodityId);
    SetRemainingAdCountText();
    RefreshRewardCount();
    // Whichever cell made the claim, only the page's cell takes 1 off the red dot, so one claim
    // lowers it once.
    if (!isDialog && afterClaim) StoreManager::Instance()->SetMainTabTip(-1);
}

void ShopDiamondItemView::RefreshRewardCount() {
    const bool isUsedUp = freeRewardState.count >= data->dailyCount;
    // A used-up offer has no wait, so the three states exclude each other. A minute after the
    // first of three claims, 240 seconds are left and the countdown shows; a minute after the
    // third, the cell is done.
    const float wait = isUsedUp ? 0 : freeRewardState.WaitLeft(FreeRewardCountdown);
    adBtn->GetNode().SetActive(!isUsedUp && wait <= 0);
    done->SetActive(isUsedUp);
    countdown->SetActive(wait > 0);
    tip->SetActive(!isUsedUp && wait <= 0);
    // Stopping matters when a new day cuts a wait short: a countdown left running would call
    // ShowReady later and raise the red dot again.
    if (wait <= 0) return receiveTime.Stop();
    receiveTime.Start(
        wait, [this](float left) { countdownText->SetText(Utils::FormatMinutesTime(left)); },
        [this] { ShowReady(); });
}

void ShopDiamondItemView::SetRemainingAdCountText() {
    countTv->SetParameter("value", std::max(data->dailyCount - freeRewardState.count, 0));
    countTv->SetParameter("max", data->dailyCount);
}

void ShopDiamondItemView::ShowReady() {
    adBtn->GetNode().SetActive(true);
    countdown->SetActive(false);
    tip->SetActive(true);
    // Reached only when a countdown ends, so this gives back the 1 that the claim took off.
    if (!isDialog) StoreManager::Instance()->SetMainTabTip(1);
}

void ShopDiamondItemView::Claim() {
    // The offer may have been claimed in the other cell while the ad ran.
    if (!IsReady()) return;
    const auto assets = Asset::AssetManager::Instance();
    assets->AddAssetAnim(assets->AssetAnimParent->ToLocal(GetNode().Position()), AssetType::Diamond,
                         data->contentNum);
    // Saved before the refresh and the announcement, because both cells then read the record back.
    freeRewardState.Claim(data->commodityId);
    RefreshAdCountdown(true);
    BaseAction::lookAdsGetDiamondAction(this, data->commodityId);
}

void ShopDiamondItemView::RefreshAdState(ShopDiamondItemView* v, const std::string& id) {
    // The action reaches the ad cells of other offers too, so the id is compared. The claiming
    // cell has already refreshed itself and would otherwise lower the red dot twice.
    if (v != this && id == data->commodityId) RefreshAdCountdown(true);
}

void ShopDiamondItemView::InitDirectState() {
    // That a value exists is what marks the first take as used; the value itself is not read.
    isFirst = !GameData::LoadInt(data->commodityId).has_value();
    firstRecharge->SetActive(isFirst);
    firstRechargeNumText->SetParameter("value", Utils::CoinUnit(data->contentNum, false));
    priceTv->SetTerm("text/Take");
    StoreManager::ShowTakesLeft(*payContent, *data);
}

void ShopDiamondItemView::ReceiveReward() {
    const auto reward = Asset::RewardInfo::Of(AssetType::Diamond, data->contentNum);
    std::vector<Asset::RewardInfo> rewards{reward};
    // The first take lists the reward twice. A pack of 100 then gives 200, and the task progress
    // below is 100 * 2 = 200 as well.
    if (isFirst) rewards.push_back(reward);
    Asset::AssetManager::Instance()->GetRewardList(rewards);
    Day7::Day7Manager::AddDay7TaskProgress(Day7::Day7TaskType::Recharge,
                                           std::to_string(Day7::Day7Manager::Instance()->TodayValue()),
                                           data->contentNum * std::ssize(rewards));
    if (isFirst) GameData::SaveInt(data->commodityId, 1);
    // This comes last because it clears `isFirst`, which the steps above still need.
    ShowTaken();
}

void ShopDiamondItemView::ShowTaken() {
    isFirst = false;
    firstRecharge->SetActive(false);
    StoreManager::ShowTakesLeft(*payContent, *data);
}

}  // namespace Store
