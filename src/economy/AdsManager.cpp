/*
 * Runs the grant behind a bonus button, then counts the use in a saved record that belongs to one
 * date. The number of reward tiers reached is derived from that count, and the claim marks show
 * while it exceeds the number claimed. OfToday is applied on loading, at each grant and when the
 * day turns, so an earlier date's counts are not added to.
 */
#include "economy/AdsManager.h"

#include "core/BaseAction.h"
#include "core/Config.h"
#include "core/audio/AudioManager.h"
#include "core/flow/GlobalManager.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/Saturate.h"
#include "core/utils/TimeUtils.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "shop/day7/Day7Manager.h"
#include "shop/piggy/PiggyBank.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Ads {
namespace {

constexpr float kMusicDelay = 0.1f;

// The counters, or new ones if they were begun on an earlier date.
AdsWatchData OfToday(const std::optional<AdsWatchData>& counters) {
    // A missing record, or one whose time does not parse, begins anew like an old one.
    const auto started = counters ? DateTime::Parse(counters->watchTime) : std::nullopt;
    if (!started || Utils::GameClock::IsLaterDay(*started))
        return {.watchTime = Utils::GameClock::Now().ToString()};
    // The time is kept, as it dates the whole set of counters. Negative saved counts become zero.
    return {std::max(counters->watchCount, 0), std::max(counters->receiveCount, 0), counters->watchTime};
}

}  // namespace

void AdsManager::Bind(Binder& bind) {
    bind.Field("AdsRewardData", rewardTable);
    bind.Field("receiveRewardTip", receiveRewardTip);
    bind.Field("receiveRewardEntrance", receiveRewardEntrance);
    // May be absent from the scene, as OpenAdsRewardDetail makes the dialog when there is none.
    bind.Optional("adsRewardDetail", adsRewardDetail);
    bind.Action("OpenAdsRewardDetail", &AdsManager::OpenAdsRewardDetail);
    bind.Action("CloseAdsRewardDetail", &AdsManager::CloseAdsRewardDetail);
}

void AdsManager::OnCreate() {
    Singleton::OnCreate();
    watchData = OfToday(GameData::LoadRecord<Ads::AdsWatchData>(Key::AdsWatchData));
    AdsRewardShowReceiveTip();
    // Before the panel of the tiers, which is made at its first opening and redraws from these.
    Manager::GlobalManager::Instance()->dayTurned.Add(*this, [this] {
        // Not saved here. After a restart the old record would be renewed on loading in the same
        // way.
        watchData = OfToday(watchData);
        AdsRewardShowReceiveTip();
    });
}

void AdsManager::ShowRewardedAd(const Callback& callback) {
    // Scheduled before the callback, so that it happens even if the callback throws.
    AfterReal(kMusicDelay, [] { Audio::AudioManager::Instance()->GetBackground(); });
    if (callback) callback();
    // A use after midnight in play is the new date's first.
    watchData = OfToday(watchData);
    watchData.watchCount = Utils::SaturatingAdd(watchData.watchCount, 1);
    SaveAdsWatchData();
    if (const auto bank = Store::PiggyBank::Instance()) bank->AddDiamond(Store::PiggyBank::kDiamondsPerBonus);
    Store::Day7::Day7Manager::AddDay7TaskProgress(Store::Day7::Day7TaskType::WatchAds, "", 1);
    BaseAction::WatchRewardAds();
    AdsRewardShowReceiveTip();
}

const AdsRewardData& AdsManager::AdsRewardData() const { return LoadTable<Ads::AdsRewardData>(rewardTable); }

int AdsManager::TiersReached() const {
    const auto tiers = static_cast<int>(AdsRewardData().rewardInfos.size());
    // Whole tiers only: if a tier took 5 uses, 12 uses would reach 2 and leave 2 towards the
    // third. Uses beyond the last tier add nothing.
    return std::min(watchData.watchCount / Config::AdsRewardReceiveNeedCount, tiers);
}

void AdsManager::ReceiveAdsWatchReward(int count) {
    // The new total replaces the old one, so the caller passes 2 after the second claim, not 1.
    watchData.receiveCount = count;
    SaveAdsWatchData();
    AdsRewardShowReceiveTip();
}

void AdsManager::OpenAdsRewardDetail() {
    if (!adsRewardDetail)
        adsRewardDetail = Instantiate(Templates::Get("Ui/AdsRewardCanvas"), GetNode()).Require<Ui::Dialog>();
    adsRewardDetail->Open();
}

void AdsManager::CloseAdsRewardDetail() {
    if (adsRewardDetail) adsRewardDetail->Close();
}

void AdsManager::AdsRewardShowReceiveTip() {
    // Both numbers go back to zero on a new date, so tiers left unclaimed by then are no longer
    // offered.
    const bool isClaimable = TiersReached() > watchData.receiveCount;
    receiveRewardTip->SetActive(isClaimable);
    BaseAction::MoreState(receiveRewardEntrance->Id(), isClaimable);
}

void AdsManager::SaveAdsWatchData() const { GameData::SaveRecord(Key::AdsWatchData, watchData); }

}  // namespace Ads
