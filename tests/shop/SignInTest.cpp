#include <fmt/core.h>
#include <gmock/gmock.h>

#include "economy/AssetManager.h"
#include "engine/records/Table.h"
#include "engine/widgets/Button.h"
#include "shop/signin/SignInData.h"
#include "support/GameTest.h"
#include "ui/home/MoreController.h"
#include "ui/shell/MenuManager.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::string kDialog = "SignInManager.signInDetail";
const std::string kList = "SignInManager.signInDetail/Content/List/";
const std::string kEntrance = "/Main/Home/Pages/Main/RightMenu/More/Content/SignIn";

struct Holdings {
    int coins = 0;
    int diamonds = 0;
    bool operator==(const Holdings&) const = default;
};

// A player in a zone seven hours behind universal time, who signs in from 1 March on.
class SignInTest : public GameTest {
protected:
    void SetUp() override {
        utcOffsetHours = kUtcOffset;
        Do("set int CompletedGuide 1");
    }

    static Holdings Now() {
        const auto assets = Asset::AssetManager::Instance();
        return {assets->Coin(), assets->Diamond()};
    }
    // What a day of the cycle adds to the coins and diamonds.
    static Holdings Gift(int day) {
        Holdings gift;
        for (const Asset::RewardInfo& reward : Engine::LoadTable<Ui::SignInData>("GameData/SignInData")
                                                   .dailyRewardList.at(day - 1)
                                                   .dailyRewardList) {
            if (reward.assetType == AssetType::Coin) gift.coins += reward.rewardNum;
            if (reward.assetType == AssetType::Diamond) gift.diamonds += reward.rewardNum;
        }
        return gift;
    }
    static int OpenDialogs() { return Ui::MenuManager::Instance()->OpenDetailCount(); }
    void OpenFromEntrance() {
        Tap("@MoreController.OpenMoreDetail");
        Wait(0.5);
        Tap("@SignInManager.OpenSignIn");
        Wait(1);
    }
    // Taps the day's cell twice, as an eager thumb does, and answers what it paid.
    Holdings Claim(int day) {
        const Holdings before = Now();
        Tap(fmt::format("{}#{}", kList, day - 1));
        ErrorOf(fmt::format("tap {}#{}", kList, day - 1));
        Wait(2.5);
        Tap("@GetAssetAnim.CloseAnim");
        Wait(1);
        const Holdings after = Now();
        return {after.coins - before.coins, after.diamonds - before.diamonds};
    }
    bool IsLit(const std::string& target) { return At(target).IsActive(); }
    // Other entries light the same badge; this asks only for the sign-in's share.
    bool LightsMore() {
        const bool exists = ErrorOf("tree " + kEntrance).empty();
        return exists && At<Main::MoreController>("MoreController").IsTip(At(kEntrance));
    }
    bool IsClaimable(int day) { return At<Engine::Button>(fmt::format("{}#{}", kList, day - 1)).IsEnabled(); }
    bool IsDone(int day) { return Shown(fmt::format("{}#{}/Done", kList, day - 1)); }
    std::string Saved() { return Get("DailySignIn"); }

    static constexpr double kUtcOffset = -7;
};

TEST_F(SignInTest, SevenClaimsOverTenDatesEachPayOnce) {
    // The very first launch: nothing opens by itself, and the entrance asks for the first claim.
    LaunchOnDay(1);
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_TRUE(LightsMore());
    EXPECT_TRUE(IsLit(kEntrance + "/Tip"));
    OpenFromEntrance();
    EXPECT_TRUE(IsClaimable(1));
    EXPECT_FALSE(IsClaimable(2));
    EXPECT_EQ(Claim(1), Gift(1));
    EXPECT_FALSE(Shown(kDialog)) << "the dialog closes after a claim";
    EXPECT_FALSE(LightsMore());
    EXPECT_FALSE(IsLit(kEntrance + "/Tip"));
    EXPECT_TRUE(IsLit("SignInManager.countdown"));
    EXPECT_THAT(Text("SignInManager.countdownText"), StartsWith("13:59:"));

    // The base has been visited; the clock is set back within the same day.
    Do("quit\nset int GameInit 1");
    LaunchOnDay(1, 8);
    EXPECT_EQ(OpenDialogs(), 0) << "today's claim is made";
    OpenFromEntrance();
    EXPECT_TRUE(IsDone(1));
    EXPECT_FALSE(IsClaimable(1));
    EXPECT_THAT(Text("SignInManager.countdownText"), StartsWith("13:59:"))
        << "the game's time stays at 10:00";

    // Late on the next date the dialog opens by itself, and midnight opens the next claim while it runs.
    LaunchOnDay(2, 23, 59, 40);
    EXPECT_EQ(OpenDialogs(), 1);
    EXPECT_TRUE(Shown(kDialog));
    EXPECT_EQ(Claim(2), Gift(2));
    EXPECT_FALSE(LightsMore());
    Wait(20);
    EXPECT_TRUE(LightsMore()) << "the badge comes back at midnight";
    OpenFromEntrance();
    EXPECT_TRUE(IsClaimable(3));
    EXPECT_EQ(Claim(3), Gift(3)) << "the claim that opens at midnight is granted";
    EXPECT_THAT(Saved(), HasSubstr(R"("cumulativeNum":3)"));

    // The clock set back a day: the claim of 3 March holds at launch and past the midnight that brings 3
    // March round again.
    LaunchOnDay(2, 23, 59, 50);
    EXPECT_FALSE(LightsMore());
    Wait(20);
    EXPECT_FALSE(LightsMore());
    EXPECT_THAT(Text("SignInManager.countdownText"), StartsWith("23:59:"));

    // Skipped dates change nothing in the cycle.
    for (int date = 6; date <= 9; ++date) {
        LaunchOnDay(date);
        const int day = date - 2;
        ASSERT_TRUE(Shown(kDialog)) << date;
        EXPECT_TRUE(IsClaimable(day)) << date;
        EXPECT_TRUE(IsDone(day - 1)) << date;
        EXPECT_EQ(Claim(day), Gift(day)) << date;
    }
    EXPECT_FALSE(Shown(kEntrance)) << "the cycle is over for today";
    EXPECT_FALSE(LightsMore());
    LaunchOnDay(9, 20);
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_FALSE(Shown(kEntrance));
    EXPECT_THAT(Saved(), HasSubstr(R"("cumulativeNum":7)"));

    LaunchOnDay(10);
    ASSERT_TRUE(Shown(kDialog)) << "a new cycle";
    EXPECT_TRUE(IsClaimable(1));
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(IsDone(day)) << day;
    EXPECT_EQ(Claim(1), Gift(1));
    EXPECT_THAT(Saved(), HasSubstr(R"("cumulativeNum":1)"));
}

TEST_F(SignInTest, MidnightOpensTheClaimWhateverTheUniversalDate) {
    // 16:59 here is 23:59 in universal time: the local midnight is the one that counts.
    LaunchOnDay(4, 16, 59);
    OpenFromEntrance();
    Claim(1);
    Wait(120);
    EXPECT_FALSE(LightsMore());
    EXPECT_THAT(Text("SignInManager.countdownText"), StartsWith("06:5"));
    LaunchOnDay(4, 23, 59, 58);
    EXPECT_FALSE(LightsMore());
    Wait(3);
    EXPECT_TRUE(LightsMore());
    EXPECT_FALSE(IsLit("SignInManager.countdown"));
}

TEST_F(SignInTest, AClaimWithTheClockSetBackInPlayIsForTheDayOnWhichItOpened) {
    LaunchOnDay(1);
    OpenFromEntrance();
    Do("clock -86400");
    EXPECT_EQ(Claim(1), Gift(1));
    LaunchOnDay(1, 12);
    EXPECT_FALSE(LightsMore());
    EXPECT_THAT(Saved(), HasSubstr(R"("cumulativeNum":1)"));
}

TEST_F(SignInTest, ADamagedRecordIsKeptAsideAndTheCycleStartsAgain) {
    Do(R"(set text DailySignIn {"signInTime":"yesterday","cumulativeNum":4})");
    LaunchOnDay(1);
    EXPECT_THAT(TakeProblems(), HasSubstr("DailySignIn"));
    EXPECT_THAT(Get("Rescue/DailySignIn"), HasSubstr("yesterday"));
    Tap("SaveNoticeDialog.dialog/Content/OkBtn");
    Wait(1);
    OpenFromEntrance();
    EXPECT_TRUE(IsClaimable(1));
    EXPECT_EQ(Claim(1), Gift(1));
}

}  // namespace
