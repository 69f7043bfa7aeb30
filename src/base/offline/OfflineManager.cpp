/*
 * Offers a reward for the time since the last saved moment, then keeps that moment up to date.
 * InitOfflineRevenue either drops the dialog or queues it with the menu manager; opening it works
 * out the reward, and one of three buttons pays it out at its own multiple. Saving begins only
 * once the reward is taken or when there was no saved time, so the old time remains the base of
 * the count while the dialog waits.
 */
#include "base/offline/OfflineManager.h"

#include "base/enemies/EnemyManager.h"
#include "core/amount/CoinUnit.h"
#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "economy/assets/PriceGate.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;
using GameData::LocalData;

namespace Factory::Offline {
namespace {

// Of the enemy income.
constexpr float kSharePerMinute = 0.5f;
constexpr int kBonusMultiple = 2;
constexpr int kDiamondMultiple = 4;
constexpr int kTicksBetweenSaves = 30;
constexpr int kMinutesPerHour = 60;

void SaveNow() { LocalData::SetDateTime(Key::OfflineTime, Utils::GameClock::Now()); }

}  // namespace

void OfflineManager::Bind(Binder& bind) {
    bind.Field("offlineRevenue", offlineRevenue);
    bind.Field("rewardText", rewardText);
    bind.Field("offlineTimeText", offlineTimeText);
    bind.Field("maxTip", maxTip);
    bind.Field("diamondBtn", diamondBtn);
    bind.Field("adBtn", adBtn);
    bind.Field("closeBtn", closeBtn);
}

void OfflineManager::InitOfflineRevenue() {
    // The first visit sets the flag and saves no time. A later launch that finds none starts
    // recording, and one that finds a time queues the dialog.
    if (!LocalData::GetGlobalBool(Key::GameInit)) {
        LocalData::SetGlobalBool(Key::GameInit, true);
        offlineRevenue->GetNode().Destroy();
    } else if (const auto lastSeen = GameData::LoadDate(LocalData::MapKey(Key::OfflineTime))) {
        offlineTime = *lastSeen;
        WireButtons();
        Ui::MenuManager::Instance()->AddDialog([this] { OpenOfflineRevenue(); }, 0);
    } else {
        offlineRevenue->GetNode().Destroy();
        StartRecording();
    }
}

void OfflineManager::WireButtons() {
    const auto wire = [this](Button& button, Callback choice) {
        button.onClick.Add(*this, [this, choice = std::move(choice)] {
            // Once a reward is taken, further clicks do nothing while the dialog is still closing.
            if (!isReceiveOfflineReward) choice();
        });
    };
    wire(*closeBtn, [this] { CloseOfflineRevenue(1); });
    wire(*adBtn, [this] {
        // The payout is handed over as a callback, so it waits for the ad manager to report back;
        // the diamond button does the same with the payment.
        Ads::AdsManager::Instance()->ShowRewardedAd([this] { CloseOfflineRevenue(kBonusMultiple); });
    });
    wire(*diamondBtn, [this] {
        Asset::AssetManager::Instance()->AssetConsumptionDiamond(
            DiamondRewardPrice, [this] { CloseOfflineRevenue(kDiamondMultiple); });
    });
    diamondBtn->GetNode().At<Label>("Price").SetText(std::to_string(DiamondRewardPrice));
    Asset::PriceGate::Watch(*diamondBtn,
                            [] { return Asset::AssetManager::Instance()->Diamond() >= DiamondRewardPrice; });
}

void OfflineManager::OpenOfflineRevenue() {
    // Time away is counted on the game's time, so a clock set back counts as the shortest absence, and a
    // clock moved on and back again pays for its time away once.
    const TimeSpan away = Utils::GameClock::Now() - Utils::GameClock::Saved(offlineTime);
    // Clamped while still a double, so a huge absence cannot overflow the int. Five hours count as
    // 120 minutes, and less than one minute counts as 1.
    const int minutes =
        static_cast<int>(std::clamp<double>(away.TotalMinutes(), 1, MaxOfflineTime * kMinutesPerHour));
    offlineTimeText->SetParameter("hours", minutes / kMinutesPerHour);
    offlineTimeText->SetParameter("minutes", minutes % kMinutesPerHour);
    // Uses the income at the moment of opening. An absence of 95.7 minutes shows as 1 hour 35 and
    // pays 0.5 * 95, or 47.5 times that income.
    offlineReward = Enemy::EnemyManager::Instance()->CurrentEnemyIncome() * kSharePerMinute * minutes;
    rewardText->SetText("+" + Utils::CoinUnit(offlineReward, false));
    maxTip->SetParameter("value", MaxOfflineTime);
    offlineRevenue->Open();
}

// The multiple is 1 for closing, 2 for the ad and 4 for diamonds, so a reward of 50 pays 50, 100
// or 200.
void OfflineManager::CloseOfflineRevenue(int multiple) {
    isReceiveOfflineReward = true;
    // Saves the present time before the money is added, so the same absence is not counted again
    // in the next launch.
    StartRecording();
    // The node goes only when the closing is over, as the dialog is still in use until then.
    offlineRevenue->Close([this] { offlineRevenue->GetNode().Destroy(); });
    Asset::AssetManager::Instance()->AddAssetAnim({}, AssetType::Money, offlineReward * multiple);
    // Tells the menu manager, which was given this dialog to open, that it is finished.
    Ui::MenuManager::Instance()->DialogDone();
}

void OfflineManager::StartRecording() {
    SaveNow();
    Manager::GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(*this,
                                                                       [this] { RecordOfflineTime(); });
}

void OfflineManager::RecordOfflineTime() {
    // The thirtieth tick saves and the count starts over, so the stored time trails the present by
    // fewer than 30 ticks.
    if (++tempTime < kTicksBetweenSaves) return;
    tempTime = 0;
    SaveNow();
}

}  // namespace Factory::Offline
