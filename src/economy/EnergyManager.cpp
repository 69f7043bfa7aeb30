/*
 * Keeps the player's energy: takes the cost of a run, adds rewards and purchases, and gives points
 * back over time. After loading, changes go through HandleEnergy, which saves, redraws and ends
 * the recovery at the cap, while CheckRecovery begins a period when one is due. The start of the
 * period is saved, so RecoverOffline can work out what came back while the game was closed. Bonus
 * buys are counted separately, by date, in energyData.
 */
#include "economy/EnergyManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/Saturate.h"
#include "core/utils/TimeUtils.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/day7/Day7Manager.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Asset {

void EnergyManager::Bind(Binder& bind) {
    bind.Field("detail", detail);
    bind.Field("energyText", energyText);
    bind.Field("countdownText", countdownText);
    bind.Field("startGameNeedEnergyText", startGameNeedEnergyText);
    bind.Field("continueBtnNeedEnergyText", continueBtnNeedEnergyText);
    bind.Field("restartBtnNeedEnergyText", restartBtnNeedEnergyText);
    bind.Field("remainingAdCount", remainingAdCount);
    bind.Field("diamondBuyBtn", diamondBuyBtn);
    bind.Field("adBuyBtn", adBuyBtn);
    bind.Action("OpenBuyEnergyDetail", &EnergyManager::OpenBuyEnergyDetail);
    bind.Action("CloseBuyEnergyDetail", &EnergyManager::CloseBuyEnergyDetail);
}

void EnergyManager::OnCreate() {
    energyData = GameData::LoadRecord<EnergyData>(Key::EnergyData).value_or(EnergyData{});
    RenewBonuses();
    // Keeps the bonuses left between 0 and 5 whatever was saved.
    energyData.buyNum = std::clamp(energyData.buyNum, 0, MaxBuyEnergyCount);
    // Without a saved value the player starts with all 30. There is no upper limit here, as
    // rewards may have gone above the cap.
    energyNum = std::max(GameData::LoadInt(Key::Energy).value_or(MaxEnergyNum), 0);
}

void EnergyManager::OnStart() {
    RecoverOffline();
    ShowCosts();
    diamondBuyBtn->onClick.Add(*this, [this] { DiamondBuyEnergy(); });
    PriceGate::Watch(*diamondBuyBtn,
                     [] { return AssetManager::Instance()->Diamond() >= BuyEnergyNeedDiamondNum; });
    adBuyBtn->onClick.Add(*this, [this] { AdBuyEnergy(); });
    ShowBonusesLeft();
    // RecoverOffline redraws the balance only when it grants points, so it is drawn here for the
    // other cases.
    ShowBalance();
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] {
        RenewBonuses();
        ShowBonusesLeft();
    });
}

void EnergyManager::StartGame(const Callback& completeCallback, const Callback& cancelCallback) {
    Spend(StartGameEnergyNum, completeCallback, cancelCallback);
}

void EnergyManager::ContinueGame(const Callback& completeCallback, const Callback& cancelCallback) {
    Spend(ConfirmGameEnergyNum, completeCallback, cancelCallback);
}

void EnergyManager::Spend(int cost, const Callback& completeCallback, const Callback& cancelCallback) {
    if (energyNum < cost) {
        if (cancelCallback) cancelCallback();
        return OpenBuyEnergyDetail();
    }
    // Runs before the charge and unguarded, so a throw costs no energy.
    if (completeCallback) completeCallback();
    HandleEnergy(-cost);
    // From 30 a start leaves 25 and a period begins. From 40 it leaves 35, which is still full, so
    // none does.
    CheckRecovery();
}

// Ends a recovery but begins none, so a caller that lowers the energy must call CheckRecovery
// afterwards, as Spend does.
void EnergyManager::HandleEnergy(int target) {
    energyNum = Utils::SaturatingAdd(energyNum, target);
    GameData::SaveInt(Key::Energy, energyNum);
    ShowBalance();
    if (IsFull()) EndRecovery();
    // Only spending counts for the task, and as a positive number: -5 adds 5.
    if (target < 0)
        Store::Day7::Day7Manager::AddDay7TaskProgress(Store::Day7::Day7TaskType::EnergyMaster, "", -target);
}

void EnergyManager::OpenBuyEnergyDetail() { detail->Open(); }

void EnergyManager::CloseBuyEnergyDetail() { detail->Close(); }

void EnergyManager::DiamondBuyEnergy() {
    AssetManager::Instance()->AssetConsumptionDiamond(BuyEnergyNeedDiamondNum, [this] {
        // This grant comes back through ReceiveCommodityInfo as HandleEnergy(20). The diamonds are
        // taken after the callback ends.
        AssetManager::Instance()->GetRewardList(RewardInfo::Of(AssetType::Energy, DiamondBuyEnergyNum));
        BuyEnergyDone();
    });
}

void EnergyManager::AdBuyEnergy() {
    Ads::AdsManager::Instance()->ShowRewardedAd([this] {
        AssetManager::Instance()->GetRewardList(RewardInfo::Of(AssetType::Energy, AdBuyEnergyNum));
        // A buy on a later date than the last, after midnight in play say, is that date's first.
        RenewBonuses();
        // The daily limit is kept by ShowBonusesLeft, which hides the button at the fifth buy.
        ++energyData.buyNum;
        energyData.buyTime = Utils::GameClock::Now();
        GameData::SaveRecord(Key::EnergyData, energyData);
        ShowBonusesLeft();
        BuyEnergyDone();
    });
}

void EnergyManager::BuyEnergyDone() {
    CloseBuyEnergyDetail();
    CheckRecovery();
}

void EnergyManager::RecoverOffline() {
    if (IsFull()) return EndRecovery();
    // Without a stored start no time has passed.
    const DateTime now = Utils::GameClock::Now();
    const DateTime start = Utils::GameClock::Saved(GameData::LoadDate(Key::EnergyRecoveryTime).value_or(now));
    const int elapsed = Utils::Saturate((now - start).TotalSeconds());
    // With 10 energy and 1000 seconds gone, 1000 / 400 gives 2 points, and the next period starts
    // with 200 seconds already used. With 29 energy the cap allows just 1 point.
    const int points = std::min(elapsed / EnergyRecoveryTime, MaxEnergyNum - energyNum);
    if (points > 0) HandleEnergy(points);
    // Asked again, as the points may have filled the energy and ended the recovery.
    if (!IsFull()) StartPeriod(elapsed % EnergyRecoveryTime);
}

void EnergyManager::CheckRecovery() {
    if (!IsFull() && !energyCountdown.IsRunning()) StartPeriod(0);
}

void EnergyManager::StartPeriod(int secondsGone) {
    // The saved start is dated back by the part already used, so closing the game again in
    // mid-period loses none of it.
    GameData::SaveDate(Key::EnergyRecoveryTime, Utils::GameClock::Now().AddSeconds(-secondsGone));
    countdownText->GetNode().SetActive(true);
    energyCountdown.Start(
        static_cast<float>(EnergyRecoveryTime - secondsGone),
        [this](float left) { countdownText->SetText(Utils::FormatMinutesTime(left)); },
        [this] {
            // At 29 this point reaches the cap and ends the recovery. Below that, CheckRecovery
            // begins the next period with a new saved start.
            HandleEnergy(1);
            CheckRecovery();
        });
}

void EnergyManager::EndRecovery() {
    // Without a saved start RecoverOffline takes no time as passed, so an old one cannot earn
    // points later.
    GameData::LocalData::DeleteGlobalKey(Key::EnergyRecoveryTime);
    energyCountdown.Stop();
    countdownText->GetNode().SetActive(false);
}

void EnergyManager::ShowCosts() {
    startGameNeedEnergyText->SetText(std::to_string(-StartGameEnergyNum));
    restartBtnNeedEnergyText->SetText(std::to_string(-StartGameEnergyNum));
    continueBtnNeedEnergyText->SetText(std::to_string(-ConfirmGameEnergyNum));
    // These labels are found by path, so the names of the dialog's nodes must stay in step.
    detail->GetNode().At<Label>("Content/Diamond/Text").SetText(fmt::format("x{}", DiamondBuyEnergyNum));
    detail->GetNode().At<Label>("Content/Ad/Text").SetText(fmt::format("x{}", AdBuyEnergyNum));
    diamondBuyBtn->GetNode().At<Label>("Cost").SetText(std::to_string(BuyEnergyNeedDiamondNum));
}

// Above the cap this reads, for example, "35/30".
void EnergyManager::ShowBalance() { energyText->SetText(fmt::format("{}/{}", energyNum, MaxEnergyNum)); }

void EnergyManager::RenewBonuses() {
    // The renewal is not saved until the next bonus buy. Until then each start of the game renews
    // the old record again.
    if (Utils::GameClock::IsLaterDay(energyData.buyTime))
        energyData = {.buyNum = 0, .buyTime = Utils::GameClock::Now()};
}

void EnergyManager::ShowBonusesLeft() {
    // After 2 buys 3 are left. At none the button gives way to the Done mark.
    const int left = MaxBuyEnergyCount - energyData.buyNum;
    remainingAdCount->SetParameter("value", left);
    adBuyBtn->GetNode().SetActive(left > 0);
    detail->GetNode().At("Content/Ad/Done").SetActive(left <= 0);
}

}  // namespace Asset
