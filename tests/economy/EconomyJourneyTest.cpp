/*
 * Follows one player through an energy purchase, ad bonuses and a new name and avatar, then
 * relaunches to see what was kept. The amounts are seeded before the first launch, and the steps
 * form one chain, so a changed price or reward moves the totals checked further down. The relaunch
 * after a minute reads the saved state back; the one after a day looks for a fresh ad count.
 */
#include "engine/widgets/Image.h"
#include "support/GameTest.h"

namespace {

using EconomyJourneyTest = GameTest;

constexpr char kOpenEnergy[] = "tap @EnergyManager.OpenBuyEnergyDetail\nwait 1";
constexpr char kCloseRewards[] = "wait 1.5\ntap GetAssetAnim.closeBtn\nwait 0.5";
constexpr char kOpenBonuses[] =
    "tap @MoreController.OpenMoreDetail\nwait 0.3\ntap @AdsManager.OpenAdsRewardDetail\nwait 1";

TEST_F(EconomyJourneyTest, EnergyABonusRewardANameAndAnAvatarAreAllKept) {
    Do(R"(set int CompletedGuide 1
          set int PlotFactoryFirst 1
          set int Energy 3
          set int AssetDiamond 70
          launch
          wait 1)");
    // Main comes last, which leaves the home page open for the steps that follow.
    for (const std::string tab : {"Store", "Soldier", "Draw", "Factory", "Main"}) {
        Do("tap /Main/Home/TabBar/" + tab + "\nwait 0.6");
        EXPECT_TRUE(Shown("/Main/Home/Pages/" + tab));
        EXPECT_TRUE(Shown("AssetManager.diamondAsset"));
    }

    Do(kOpenEnergy);
    Tap("EnergyManager.diamondBuyBtn");
    EXPECT_NE(ErrorOf("tap EnergyManager.diamondBuyBtn"), "") << "a double tap must not buy twice";
    Do(kCloseRewards);
    EXPECT_EQ(Text("EnergyManager.energyText"), "23/30");
    // The tip must still be off after four claims; the fifth makes the cumulative reward ready to
    // receive.
    for (int bonus = 0; bonus < 5; ++bonus) {
        EXPECT_FALSE(At("AdsManager.receiveRewardTip").IsActive());
        Do(kOpenEnergy);
        Tap("EnergyManager.adBuyBtn");
        Do(kCloseRewards);
    }

    EXPECT_TRUE(Shown("MoreController.tipIcon"));
    Do(kOpenBonuses);
    Tap("CumulativeAdsRewards.receiveBtn");
    Do(kCloseRewards);
    Do(R"(tap @AdsManager.CloseAdsRewardDetail
          wait 0.3
          tap @UserManager.OpenDetail
          wait 1
          tap UserManager.avatarList/#17
          tap UserManager.changeAvatarBtn
          tap @UserManager.OpenChangeUserNameDetail
          wait 1
          tap UserManager.changeUserName
          type Juniper
          tap UserManager.changeUserNameDetail/Content/ChangeBtn)");

    // Having seen the base, the player is greeted by the daily sign-in from now on.
    Relaunch(60);
    Do("wait 1\ntap @SignInManager.CloseSignIn\nwait 0.5");
    // 3 saved, 20 bought and five ads at 10 apiece make 73. Bonuses may pass the cap of 30, and a
    // launch does not cut them back.
    EXPECT_EQ(Text("EnergyManager.energyText"), "73/30");
    // One purchase takes 30 of the 70 seeded; a second would have left 10.
    EXPECT_EQ(Text("AssetManager.diamondAsset/Text"), "40");
    EXPECT_EQ(Text("AssetManager.coinAsset/Text"), "500");
    EXPECT_FALSE(At("AdsManager.receiveRewardTip").IsActive());
    Do(kOpenBonuses);
    EXPECT_TRUE(Shown("CumulativeAdsRewards.rewardList/#0/Done"));
    Do("tap @AdsManager.CloseAdsRewardDetail\nwait 0.3\ntap @UserManager.OpenDetail\nwait 1");
    EXPECT_EQ(Text("UserManager.detailUserName"), "Juniper");
    EXPECT_EQ(At<Engine::Image>("UserManager.userAvatar").sprite,
              At<Engine::Image>("UserManager.avatarList/#17/Icon").sprite);
    Do("tap @UserManager.CloseDetail\nwait 0.3");
    Do(kOpenEnergy);
    EXPECT_FALSE(Shown("EnergyManager.adBuyBtn"));
    EXPECT_TRUE(Shown("EnergyManager.detail/Content/Ad/Done"));

    Relaunch(24 * 60 * 60);
    Do("wait 1\ntap @SignInManager.CloseSignIn\nwait 0.5");
    // A day later the count is back at the five claims that the loop above used up.
    Do(kOpenEnergy);
    EXPECT_EQ(Text("EnergyManager.remainingAdCount"), "Left today: 5");
}

}  // namespace
