/*
 * Tests the bonuses for watched ads: the gate that grants a reward, the daily counters, the tiers
 * claimed from them and the look of the buttons. AdsManager keeps a saved record with watchCount,
 * receiveCount and watchTime. Most tests write that record before launching and then play through
 * scripts, so loading, counting and display are covered together.
 */
#include "core/flow/TimeHolds.h"
#include "economy/AdsManager.h"
#include "engine/platform/Time.h"
#include "support/GameTest.h"

namespace {

using Ads::AdsManager;

class BonusTest : public GameTest {
protected:
    // Doesn't launch, so that each test can first write the save it needs.
    BonusTest() { Do("set int CompletedGuide 1"); }

    static int Counted() { return AdsManager::Instance()->AdsWatchData().watchCount; }
    // The badge is the sign outside the reward window that a tier is waiting.
    bool HasBadge() { return At("AdsManager.receiveRewardTip").IsActive(); }
    // Through the more menu, as a player gets there.
    void OpenRewards(Here here = Here::current()) {
        Do(R"(tap @MoreController.OpenMoreDetail
              wait 0.3
              tap @AdsManager.OpenAdsRewardDetail
              wait 1)",
           here);
    }
};

TEST_F(BonusTest, TheGateGrantsAtOnceAndLeavesAPausedGamePaused) {
    Launch();
    // An error in the reward reaches the caller, and that ad isn't counted: the next one still
    // finds the counter at 0.
    EXPECT_THROW(AdsManager::Instance()->ShowRewardedAd([] { throw std::runtime_error("broken"); }),
                 std::runtime_error);
    Wait(0.2);

    // The game is already paused when the ad starts. Had the gate set the time scale back by
    // itself, the check at the end would find the game running behind the picker.
    Manager::TimeHolds::Hold(Manager::TimeHold::TalentPicker);
    int countedBefore = -1;
    // Reads the counter inside the reward, which shows that the reward comes first and the count
    // after it.
    AdsManager::Instance()->ShowRewardedAd([&] { countedBefore = Counted(); });
    EXPECT_EQ(countedBefore, 0);
    EXPECT_EQ(Counted(), 1);
    Wait(0.5);
    EXPECT_EQ(Engine::Time::Scale(), 0);
}

TEST_F(BonusTest, OneClaimTakesAllThatIsDueAndNothingBeyondTheLastTier) {
    // One tap takes receiveCount from 1 to 4, the last tier. The second tap, made once the popup
    // is closed, must leave the amounts as they are.
    Do(R"(set text AdsWatchData {"watchCount":37,"receiveCount":1,"watchTime":"2026030100:00:00"}
          launch
          wait 1
          tap @MoreController.OpenMoreDetail
          wait 0.3
          tap @AdsManager.OpenAdsRewardDetail
          wait 1
          tap CumulativeAdsRewards.receiveBtn
          wait 2
          tap GetAssetAnim.closeBtn
          wait 0.5
          tap CumulativeAdsRewards.receiveBtn)");
    EXPECT_EQ(Get("AssetCoin"), "null");
    EXPECT_EQ(Get("Energy"), "40");
    EXPECT_EQ(Get("AssetDiamond"), "50");
    EXPECT_EQ(AdsManager::Instance()->AdsWatchData().receiveCount, 4);
    EXPECT_FALSE(HasBadge());
}

TEST_F(BonusTest, TheClaimLooksLiveExactlyWhileATierWaitsForIt) {
    Do(R"(set text AdsWatchData {"watchCount":5,"receiveCount":0,"watchTime":"2026030100:00:00"}
          launch
          wait 1)");
    OpenRewards();
    const std::string claim = "CumulativeAdsRewards.receiveBtn";
    EXPECT_FALSE(LooksDimmed(claim));
    Do("tap CumulativeAdsRewards.receiveBtn\nwait 2\ntap GetAssetAnim.closeBtn\nwait 0.5");
    EXPECT_TRUE(LooksDimmed(claim)) << "the tier reached is claimed";
    // Five ads have reached the first tier and the next one is at ten. Four more make nine and the
    // button stays dim; the tenth brings it back.
    for (int bonus = 0; bonus < 4; ++bonus) AdsManager::Instance()->ShowRewardedAd({});
    EXPECT_TRUE(LooksDimmed(claim));
    AdsManager::Instance()->ShowRewardedAd({});
    EXPECT_FALSE(LooksDimmed(claim)) << "the next tier is reached";
}

TEST_F(BonusTest, OnlyTodaysCountersSurviveALaunch) {
    // The clock of the test stands on 1 March 2026. A record from that midnight keeps its 7, one
    // from a second earlier starts at 0, and so does one whose time can't be read.
    for (const auto& [time, count] :
         {std::pair{"2026030100:00:00", 7}, {"2026022823:59:59", 0}, {"soon", 0}}) {
        Do(std::string(R"(set text AdsWatchData {"watchCount":7,"watchTime":")") + time + "\"}\nlaunch");
        EXPECT_EQ(Counted(), count) << time;
        EXPECT_EQ(HasBadge(), count > 0) << time;
        // Quits so that the next record is written while no game is running and is then read by
        // the launch.
        Do("quit");
    }
}

TEST_F(BonusTest, TheFirstUseAfterMidnightInPlayShowsTheNewDaysCounters) {
    Do(R"(set text AdsWatchData {"watchCount":12,"receiveCount":1,"watchTime":"2026030108:00:00"}
          launch
          wait 1)");
    OpenRewards();
    const std::string firstTier = "CumulativeAdsRewards.rewardList/#0/";
    EXPECT_TRUE(Shown(firstTier + "Done"));
    // The clock passes midnight while the game runs, so no launch resets the counters. The ad for
    // energy is the first use on the new day and has to do it.
    Do(R"(tap @AdsManager.CloseAdsRewardDetail
          wait 1
          clock 50400
          tap @EnergyManager.OpenBuyEnergyDetail
          wait 1
          tap EnergyManager.adBuyBtn
          wait 2.5
          tap @GetAssetAnim.CloseAnim
          wait 1
          tap @MoreController.OpenMoreDetail
          wait 0.3
          tap @AdsManager.OpenAdsRewardDetail
          wait 1)");
    // One and not 13: the twelve from the day before are dropped before the new ad is counted.
    EXPECT_EQ(Text("CumulativeAdsRewards.watchCount"), "1");
    // The first tier was claimed and the second reached on the day before. Both must be back to
    // showing their reward.
    for (const std::string tier : {"#0/", "#1/"}) {
        const std::string cell = "CumulativeAdsRewards.rewardList/" + tier;
        EXPECT_FALSE(Shown(cell + "Done")) << tier;
        EXPECT_FALSE(Shown(cell + "Achieve")) << tier;
        EXPECT_TRUE(Shown(cell + "Reward")) << tier;
    }
    EXPECT_FALSE(HasBadge());
}

// With a coupon in hand the button shows the coupon's icon in place of the ad's, and the saved
// count is still 1 after the tap.
TEST_F(BonusTest, AButtonWearsACouponWithoutSpendingIt) {
    Do("set int AssetAdCoupon 1\nlaunch\ntap @EnergyManager.OpenBuyEnergyDetail\nwait 1");
    EXPECT_TRUE(Shown("EnergyManager.adBuyBtn/AdCouponIcon"));
    EXPECT_FALSE(Shown("EnergyManager.adBuyBtn/AdIcon"));
    Tap("EnergyManager.adBuyBtn");
    EXPECT_EQ(Get("AssetAdCoupon"), "1");
}

}  // namespace
