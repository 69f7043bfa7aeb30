/*
 * Plays the next-day gift over several dates: play time counted on one date earns a gift that is
 * offered from the next date with a launch. The tests write a NextDayRetain record, launch at a
 * chosen local time, and compare the dialog, the badge and the saved record. That record carries
 * the state between launches: the play day, the seconds played, whether the gift was taken, and an
 * index that moves on with each new play day.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "economy/AssetManager.h"
#include "engine/records/Record.h"
#include "engine/widgets/Image.h"
#include "shop/retain/RetainData.h"
#include "shop/retain/RetainNextDay.h"
#include "support/GameTest.h"

using Store::Retain::NextDayData;
using NextDay = Store::Retain::RetainNextDay;

namespace {

const std::string kTip = "RetainNextDay.tipIcon";
const std::string kResult = "RetainNextDay.receiveRewardInfo";
const std::string kDone = "You played well yesterday. Here is your gift!";
const std::string kUndone = "Yesterday's play was too short for a gift. Play 15 minutes today!";

// A player nine hours ahead of universal time, from 1 March on.
class NextDayTest : public GameTest {
protected:
    void SetUp() override {
        utcOffsetHours = kUtcOffset;
        Do("set int CompletedGuide 1");
    }

    void Save(const NextDayData& data) {
        // A running game is quit first, as its own periodic save could otherwise replace the
        // record written here.
        if (driver.session.IsRunning()) Do("quit");
        Do("set text NextDayRetain " + Engine::Record::ToJson(data));
    }
    NextDayData Saved() {
        NextDayData data;
        Engine::Record::FromJson(Get("NextDayRetain"), data);
        return data;
    }
    void Open() {
        Tap("@RetainNextDay.OpenDetail");
        Wait(1);
    }
    // Taps the result once it can be taken, and answers the diamonds it paid.
    int Take() {
        // Diamonds alone are measured: a gift of coins answers 0, and the test that takes one
        // counts the coins itself.
        const int before = Asset::AssetManager::Instance()->Diamond();
        Tap(kResult);
        Wait(2.5);
        if (Shown("@GetAssetAnim.CloseAnim")) Tap("@GetAssetAnim.CloseAnim");
        Wait(1);
        return Asset::AssetManager::Instance()->Diamond() - before;
    }
    bool IsLit(const std::string& target) { return At(target).IsActive(); }
    float Fill() { return At<Engine::Image>("RetainNextDay.progress").fillAmount; }

    static constexpr double kUtcOffset = 9;
};

TEST_F(NextDayTest, PlayTimeIsSavedEveryFifteenSecondsAndAKilledLaunchLosesTheRest) {
    LaunchOnDay(1);
    Open();
    EXPECT_FALSE(Shown(kResult)) << "no result on the first day";
    EXPECT_FALSE(IsLit(kTip));
    Wait(12);
    EXPECT_EQ(Get("NextDayRetain"), "null") << "nothing is saved before the first fifteen seconds";
    Wait(1.5);
    EXPECT_EQ(Saved().duration, 15);
    EXPECT_EQ(Text("RetainNextDay.duration"), "00:15 / 15:00");

    // From 880 seconds, the one save that fits into the 17 seconds makes 895. The next launch
    // needs five more, so the icon is still dark after three and lit after five.
    Save({.today = "2026030110:00:00", .duration = 880});
    LaunchOnDay(1, 18);
    Wait(17);
    LaunchOnDay(1, 19);
    EXPECT_EQ(Saved().duration, 895) << "the launch was killed three seconds after its last save";
    Wait(3);
    EXPECT_FALSE(IsLit("RetainNextDay.doneIcon"));
    Wait(2);
    EXPECT_TRUE(IsLit("RetainNextDay.doneIcon"));
    EXPECT_EQ(Saved().duration, 900);
    EXPECT_EQ(Fill(), 1);
    Wait(60);
    EXPECT_EQ(Saved().duration, 900) << "the count stops once the day is done";
}

TEST_F(NextDayTest, AnEarnedRewardWaitsThroughRelaunchesOfItsDateAndPaysOnce) {
    // The record of 28 February is complete at index 0, so the launch on 1 March owes the first
    // step's 30 diamonds and shows the second step as the next to earn.
    Save({.today = "2026022809:00:00", .duration = 900});
    LaunchOnDay(1);
    EXPECT_TRUE(IsLit(kTip));
    Open();
    EXPECT_FALSE(IsLit(kTip)) << "the dialog clears the badge";
    EXPECT_TRUE(Shown(kResult));
    EXPECT_EQ(Text("RetainNextDay.receiveRewardText"), kDone);
    EXPECT_EQ(Text(kResult + "/Content/RewardNum"), "x30");
    EXPECT_EQ(Text("RetainNextDay.rewardInfo/Num"), "x300") << "today's play earns the next step";

    // Closed before the reward was taken: the next launch of the day offers it again.
    LaunchOnDay(1, 13);
    EXPECT_TRUE(IsLit(kTip));
    Open();
    ASSERT_TRUE(Shown(kResult));
    EXPECT_EQ(Take(), 30);
    EXPECT_FALSE(Shown(kResult));
    EXPECT_TRUE(Saved().isReceiveReward);

    // 8:00 on 1 March here is 23:00 on 28 February in universal time, so the clock steps back over
    // a universal date as well.
    LaunchOnDay(1, 8);
    EXPECT_FALSE(IsLit(kTip)) << "the clock set back offers nothing again";
    Open();
    EXPECT_FALSE(Shown(kResult));

    // 1 March had only a few seconds of play.
    LaunchOnDay(2);
    Open();
    EXPECT_EQ(Text("RetainNextDay.receiveRewardText"), kUndone);
    EXPECT_EQ(Take(), 0);
    EXPECT_FALSE(Shown(kResult));
    EXPECT_EQ(Saved().index, 2);
    LaunchOnDay(2, 11);
    EXPECT_FALSE(IsLit(kTip)) << "a day short of its time owes nothing";
}

TEST_F(NextDayTest, AnEarnedRewardWaitsPastLaterDatesUntilTakenAndTheNewerResultFollows) {
    Save({.today = "2026022809:00:00", .duration = 900});
    LaunchOnDay(1);
    Open();
    EXPECT_EQ(Text(kResult + "/Content/RewardNum"), "x30");
    // Playing the full time here leaves two gifts owed at once: the one from 28 February and the
    // one from 1 March.
    Wait(NextDay::NeedDuration);
    EXPECT_TRUE(IsLit("RetainNextDay.doneIcon")) << "1 March's play is done too, and its gift is not taken";

    // 2 March has no launch; 3 March is relaunched twice before the player looks.
    for (const int hour : {10, 12, 14}) {
        // The first of these launches begins the play day of 3 March. The other two fall within
        // it, and the index of 2 at the end shows that they added no step.
        LaunchOnDay(3, hour);
        EXPECT_TRUE(IsLit(kTip)) << hour;
    }
    Open();
    EXPECT_EQ(Text("RetainNextDay.receiveRewardText"), kDone);
    EXPECT_EQ(Text(kResult + "/Content/RewardNum"), "x30") << "the oldest gift comes first";
    EXPECT_EQ(Take(), 30);
    ASSERT_TRUE(Shown(kResult)) << "1 March's result follows";
    EXPECT_EQ(Text("RetainNextDay.receiveRewardText"), kDone);
    EXPECT_EQ(Text(kResult + "/Content/RewardNum"), "x300");
    // The second step pays coins, which Take does not answer, so they are counted around the call.
    const int coins = Asset::AssetManager::Instance()->Coin();
    Take();
    EXPECT_EQ(Asset::AssetManager::Instance()->Coin() - coins, 300);
    EXPECT_FALSE(Shown(kResult));

    LaunchOnDay(3, 16);
    EXPECT_FALSE(IsLit(kTip)) << "each gift is paid once";
    LaunchOnDay(2);
    EXPECT_FALSE(IsLit(kTip)) << "the clock set back to an earlier date begins no play day";
    EXPECT_THAT(Saved().today, testing::StartsWith("20260303"));
    EXPECT_EQ(Saved().index, 2);
}

TEST_F(NextDayTest, APlayDayRunsOnPastMidnightAndSkippedDatesDoNotCount) {
    // Midnight comes within ten seconds of the launch, while 20 seconds are missing between 880
    // and 900, so the goal is reached on 4 March by the clock.
    Save({.today = "2026030308:00:00", .duration = 880, .index = 1});
    LaunchOnDay(3, 23, 59, 50);
    Wait(30);
    EXPECT_TRUE(IsLit("RetainNextDay.doneIcon"));
    EXPECT_THAT(Saved().today, testing::StartsWith("20260303")) << "the play of this launch is for 3 March";

    LaunchOnDay(7);
    EXPECT_EQ(Saved().index, 2) << "one step for each date with a launch";
    Open();
    EXPECT_EQ(Text("RetainNextDay.receiveRewardText"), kDone);
    EXPECT_EQ(Text(kResult + "/Content/RewardNum"), "x300");
}

TEST_F(NextDayTest, TheLastRewardServesEveryLaterDay) {
    // At index 40 the gift earned and the one to earn next are the same, so a further step no
    // longer changes the reward.
    Save({.today = "2026022809:00:00", .duration = 900, .index = 40});
    LaunchOnDay(1);
    Open();
    EXPECT_EQ(Text(kResult + "/Content/RewardNum"), "x40");
    EXPECT_EQ(Text("RetainNextDay.rewardInfo/Num"), "x40");
    EXPECT_EQ(Take(), 40);
}

TEST_F(NextDayTest, ADamagedRecordIsKeptAsideAndCountingStartsAfresh) {
    // The unreadable date rejects the whole record. Its 900 seconds and its index 3 go with it, so
    // the checks below find 15 and 0.
    Do(R"(set text NextDayRetain {"today":"soon","duration":900,"index":3})");
    LaunchOnDay(1);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("NextDayRetain"));
    EXPECT_THAT(Get("Rescue/NextDayRetain"), testing::HasSubstr("soon"));
    Wait(15);
    EXPECT_EQ(Saved().duration, 15);
    EXPECT_EQ(Saved().index, 0);
}

}  // namespace
