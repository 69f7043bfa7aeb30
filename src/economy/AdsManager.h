#pragma once

#include "core/Singleton.h"
#include "economy/bonus/AdsRewardData.h"
#include "economy/bonus/AdsWatchData.h"

namespace Ui {
class Dialog;
}

namespace Ads {

// The gate that every bonus button goes through. It grants at once and counts the use towards the day's
// cumulative rewards. The counts are a date's, on the game's time, and a midnight in play begins the new
// date's.
class AdsManager : public Singleton<AdsManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // A `callback` that throws is not counted. A moment after any grant the music is as the settings ask;
    // the time of a paused game is left to the screens that hold it.
    void ShowRewardedAd(const Engine::Callback& callback);

    const Ads::AdsWatchData& AdsWatchData() const { return watchData; }
    const Ads::AdsRewardData& AdsRewardData() const;
    // Claimed or not, and never more than there are.
    int TiersReached() const;
    // Records how many tiers have been claimed in all.
    void ReceiveAdsWatchReward(int count);

    void OpenAdsRewardDetail();
    void CloseAdsRewardDetail();

private:
    void OnCreate() override;
    void AdsRewardShowReceiveTip();
    void SaveAdsWatchData() const;

    Ads::AdsWatchData watchData;
    std::string rewardTable;
    Engine::Ref<Engine::Node> receiveRewardTip;
    Engine::Ref<Engine::Node> receiveRewardEntrance;
    Engine::Ref<Ui::Dialog> adsRewardDetail;
};

}  // namespace Ads
