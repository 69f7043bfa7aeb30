/*
 * Plays the seven-day event as a player would: launches on chosen days, reports progress, taps
 * through the dialog, then checks both the text on show and the saved values behind it. Expected
 * rewards are read from the event's table, so new amounts there need no change here. The offset
 * from universal time is set before the launch it should affect. The order of launches matters,
 * because the game's time stays where it was when the clock is set back by hours.
 */
#include <fmt/core.h>

#include "EventsFixture.h"
#include "economy/AdsManager.h"
#include "economy/EnergyManager.h"
#include "engine/records/Table.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/map/MapManager.h"
#include "shop/day7/Day7Manager.h"
#include "soldiers/SoldierManager.h"
#include "ui/shell/MenuManager.h"

using namespace Store::Day7;

namespace {

// The paths end in a slash so that "#n" can be appended to pick a child, counted from 0: the first
// day is "#0".
const std::string kDays = "Day7DialogView.dateContent/";
const std::string kTabs = "Day7DialogView.tabContent/";
const std::string kTasks = "Day7DialogView.taskContent/";
const std::string kMilestones = "Day7DialogView.activityLevelRewardContent/";
const std::string kHomeTip = "Day7DialogView.homeTip";
const std::string kTime = "Day7DialogView.refreshTimeTv";

class Day7Test : public EventsFixture {
protected:
    static const Day7DataOS& Table() { return Engine::LoadTable<Day7DataOS>("GameData/Day7Data"); }
    // The manager takes the value before the amount. Here the value comes last, so that reports
    // without one can leave it out.
    static void Report(Day7TaskType type, int amount, std::string_view value = {}) {
        Day7Manager::AddDay7TaskProgress(type, value, amount);
    }
    void Open() { TapAndSettle("@Day7Manager.ShowDay7DialogView"); }
    // Days count from 1 and tabs from 0, so ShowTab(4, 1) taps "#3" among the days and "#1" among
    // the tabs.
    void ShowTab(int day, int tab) { Do(fmt::format("tap {}#{}\ntap {}#{}", kDays, day - 1, kTabs, tab)); }
    // Answers the saved text as it stands. "null" means nothing is saved under the task's key,
    // which is so for a locked day and again once the task has been claimed.
    std::string Progress(const std::string& taskId) { return Get("Day7Task_" + taskId); }
    // Changes the level on a copy and hands it back through the manager, so no fragments, coins or
    // taps in the soldier detail are needed.
    static void SetLevel(SoldierType type, int level) {
        const auto soldiers = Soldier::SoldierManager::Instance();
        Soldier::SoldierUpgradeInfo entry = soldiers->GetSoldierUpgradeData(type);
        entry.level = level;
        soldiers->UpgradeSoldier(entry);
    }
};

TEST_F(Day7Test, ACheckInCountsOnceOnEachLocalDayWithALaunch) {
    // At this offset 23:59 on 1 March is already 06:59 on 2 March in universal time, so counting
    // universal dates would give the wrong day.
    utcOffsetHours = -7;
    LaunchOnDay(1, 23, 59);
    Do("clock 120");
    EXPECT_TRUE(Shown(kHomeTip));
    Open();
    EXPECT_EQ(Claim(kTasks + "#0/ReceiveBtn"), CoinsIn(Table().dateData[0].tabData[0].taskData[0].rewards));
    EXPECT_FALSE(Shown(kHomeTip));
    // A claim moves the task's id to the finished list and drops its progress record, which is why
    // the next line reads "null".
    EXPECT_EQ(Get("Day7FinishTaskIds"), R"({"target":["Day1CheckIn"]})");
    EXPECT_EQ(Progress("Day1CheckIn"), "null");

    Tap(kDays + "#1");
    EXPECT_EQ(Text(kTasks + "#0/Title"), "Visit on day 1") << "a midnight in play unlocks nothing";
    EXPECT_EQ(Ui::MenuManager::Instance()->AssetAnimParent->At<Engine::Label>("~Text").Text(),
              "Not unlocked yet");

    // The game's time went past midnight, and a clock set back by hours leaves it there.
    LaunchOnDay(1, 8);
    EXPECT_EQ(Progress("Day2CheckIn"), "1");
    EXPECT_EQ(Get("Day7FinishTaskIds"), R"({"target":["Day1CheckIn"]})")
        << "the first day pays nothing again";

    // By the time the clock reads day 3, the game's time already stands at day 4. The dialog
    // therefore opens on day 4, and day 3 has never had a launch of its own.
    LaunchOnDay(4);
    LaunchOnDay(3, 23, 30);
    Open();
    EXPECT_EQ(Text(kTasks + "#0/Title"), "Visit on day 4");
    EXPECT_TRUE(Shown(kDays + "#3/Tip"));
    Claim(kTasks + "#0/ReceiveBtn");
    EXPECT_FALSE(Shown(kDays + "#3/Tip"));
    ShowTab(3, 0);
    EXPECT_EQ(Text(kTasks + "#0/Progress/Text"), "0/1")
        << "the skipped day, though the clock was set back to it";
    ShowTab(1, 0);
    EXPECT_TRUE(Shown(kTasks + "#0/Received"));
    // Two check-ins were claimed, those of days 1 and 4, at 2 points a task.
    EXPECT_EQ(Get("Day7ActivityLevelNum"), "4");
}

TEST_F(Day7Test, ReportsFillTheOpenTasksOfUnlockedDaysUpToTheirTargets) {
    LaunchOnDay(1);
    // The two reports make 12 rows. The first task stops at its target of 10, while the second
    // takes all 12.
    Report(Day7TaskType::RemoveBlocks, 9);
    Report(Day7TaskType::RemoveBlocks, 3);
    // This report names no map, so the map task stays without a record.
    Report(Day7TaskType::ChapterClearance, 1);
    EXPECT_EQ(Progress("Day1Rows1"), "10");
    EXPECT_EQ(Progress("Day1Rows2"), "12");
    EXPECT_EQ(Progress("Day4Rows1"), "null");
    EXPECT_EQ(Progress("Day1Map1"), "null");
    // Both reports leave the value out, and they throw instead of being ignored like the chapter
    // clearance above.
    EXPECT_THROW(Report(Day7TaskType::CheckIn, 1), std::invalid_argument);
    EXPECT_THROW(Report(Day7TaskType::SoldierDevelopment, 1), std::invalid_argument);

    LaunchOnDay(4);
    Report(Day7TaskType::RemoveBlocks, 2);
    // The open task goes on from 12 to 14, but day 4 starts from these 2 rows: nothing reported
    // while it was locked is credited later.
    EXPECT_EQ(Progress("Day1Rows2"), "14");
    EXPECT_EQ(Progress("Day4Rows1"), "2");
    Open();
    // The dialog opens on day 4, where 2 rows complete nothing. The same tab of day 1 holds the
    // full ten-row task, so its dot shows until that is claimed.
    EXPECT_FALSE(Shown(kTabs + "#2/Tip"));
    ShowTab(1, 2);
    EXPECT_TRUE(Shown(kTabs + "#2/Tip"));
    Claim(kTasks + "#0/ReceiveBtn");
    EXPECT_FALSE(Shown(kTabs + "#2/Tip"));
    EXPECT_TRUE(Shown(kDays + "#0/Tip")) << "that day's check-in is still to be claimed";
}

TEST_F(Day7Test, TheRestOfTheGameReports) {
    LaunchOnDay(1);
    // 172800 seconds are two days, so the run is played on day 3 and the tasks of days 1 to 3 can
    // all record.
    Do("quit\nclock 172800");
    StartRun(GameData::MapItem::Map1, 9);
    // With spawning stopped, the enemy placed below is the one death that can be counted.
    Level().StopSpawn();
    Wait(2);

    Assets().energyManager->StartGame([] {});
    // The task holds 5 after both calls, so the 7 handled here adds nothing to it.
    Assets().energyManager->HandleEnergy(7);
    EXPECT_EQ(Progress("Day3Energy4"), "5");

    Ads::AdsManager::Instance()->ShowRewardedAd({});
    EXPECT_EQ(Progress("Day3Bonus4"), "1");

    PlaceEnemy(kOnTheRoad, 1).Dead();
    EXPECT_EQ(Progress("Day2Enemies1"), "1");

    Board().SetEnabled(true);
    Board().GameInit();
    // Both rows lack the same single cell, so one upright piece completes the pair and the task
    // gains 2 from one landing.
    Fill({"#####.####", "#####.####"});
    Do("key Up\nkey Down");
    EXPECT_EQ(Progress("Day1Rows1"), "2");

    // Two wins from level 9 lead past the end of Map1, which counts once, and into Map2, which
    // they don't finish.
    for (int wins = 0; wins < 2; ++wins) Map::MapManager::Instance()->UnlockNewLevel();
    EXPECT_EQ(Progress("Day1Map1"), "1");
    EXPECT_EQ(Progress("Day1Map2"), "null") << "its first level is not the map";
}

TEST_F(Day7Test, SoldierTasksShowTotalsThatAreCountedAgainAtEachStart) {
    LaunchOnDay(1);
    LaunchOnDay(4);
    SetLevel(SoldierType::Mia, 1);
    SetLevel(SoldierType::Rita, 5);
    // The levels 1 and 5 add up to 6 of 10, and one soldier of the two wanted is at level 5. The
    // second pass follows a relaunch: if the start added to an earlier total, 6 would become 12.
    for (int launch = 0; launch < 2; ++launch) {
        Open();
        ShowTab(4, 1);
        EXPECT_TRUE(Shown(kTasks + "#0/ReceiveBtn"));
        EXPECT_EQ(Text(kTasks + "#1/Progress/Text"), "1/2");
        ShowTab(2, 1);
        EXPECT_EQ(Text(kTasks + "#3/Progress/Text"), "6/10");
        EXPECT_TRUE(Shown(kTabs + "#1/Tip"));
        // The total on show is not stored under the task's key.
        EXPECT_EQ(Progress("Day2Collect4"), "null");
        LaunchOnDay(4, 11);
    }
}

TEST_F(Day7Test, TheSoldierDetailReportsUnlocksAndLevelFive) {
    LaunchOnDay(1);
    Do("quit\nset int AssetCoin 100000");
    LaunchOnDay(4);
    const auto soldiers = Soldier::SoldierManager::Instance();
    soldiers->AddSoldierFragment(SoldierType::Mia, 10);
    soldiers->AddSoldierFragment(SoldierType::Rita, 200);
    Do("tap /Main/Home/TabBar/Soldier\nwait 0.3");
    TapAndSettle("SoldierManager.notFoundSoldierList/Mia");
    TapAndSettle("SoldierManager.upgradeBtn");
    TapAndSettle("SoldierManager.soldierDetail/Content/Close");
    TapAndSettle("SoldierManager.foundSoldierList/Rita");
    TapAndSettle("SoldierManager.levelUpBtn");
    // Four upgrades take Rita from level 1 to 5. The same button unlocked Mia above, so with her
    // level 1 the total is again 6.
    for (int level = 2; level <= 5; ++level) TapAndSettle("SoldierManager.upgradeBtn");
    TapAndSettle("SoldierManager.soldierDetail/Content/Close");
    // Stops here if an upgrade was refused, since the counts in the dialog would then fail for a
    // misleading reason.
    ASSERT_EQ(soldiers->GetSoldierUpgradeData(SoldierType::Rita).level, 5);
    Do("tap /Main/Home/TabBar/Main\nwait 0.3");
    Open();
    ShowTab(2, 1);
    EXPECT_EQ(Text(kTasks + "#3/Progress/Text"), "6/10");
    ShowTab(4, 1);
    EXPECT_EQ(Text(kTasks + "#1/Progress/Text"), "1/2");
}

TEST_F(Day7Test, AMilestoneTellsItsRewardUntilItIsReachedAndThenPaysOnce) {
    const std::string first = kMilestones + "#0/Reward";
    // Eight points are saved before the launch, so that the 2 points of one claimed task reach the
    // first milestone at 10.
    Do("set int Day7ActivityLevelNum 8");
    LaunchOnDay(1);
    Open();
    const auto fill = [&] { return At<Engine::Image>("Day7DialogView.activityLevelProgressIv").fillAmount; };
    // The bar is divided into sixths, not by points: 8 of the first 10 points fill 0.8 of one
    // sixth.
    EXPECT_FLOAT_EQ(fill(), 0.8f / 6);
    TapAndSettle(first);
    EXPECT_TRUE(Shown("AssetManager.assetDetail"));
    EXPECT_EQ(Assets().Diamond(), 0);
    Assets().CloseAssetDetail();
    Wait(1);

    Claim(kTasks + "#0/ReceiveBtn");
    EXPECT_TRUE(Shown(first + "/Tip"));
    EXPECT_TRUE(Shown(kHomeTip)) << "though no task is left to claim";
    Claim(first);
    EXPECT_FALSE(Shown(kHomeTip));
    // Taps the paid milestone again, now and after a relaunch. The diamonds must still equal a
    // single reward.
    Tap(first);
    LaunchOnDay(1, 11);
    Open();
    Tap(first);
    EXPECT_EQ(Assets().Diamond(), Table().activityLevelRewardData[0].reward.rewardNum);

    Day7Manager::Instance()->AddActivityLevelNum(5);
    // The points are now 15: the first sixth is full, and 5 of the 20 points to the next milestone
    // add a quarter. The open dialog redraws without being opened again.
    EXPECT_FLOAT_EQ(fill(), 1.25f / 6);
}

TEST_F(Day7Test, TheCountdownIsUniversalAndTheEndIsLocal) {
    utcOffsetHours = -6;
    LaunchOnDay(1);
    // At six hours behind, 17:59 is 23:59 in universal time, which leaves less than a minute on
    // the countdown. The entrance stays until local midnight, six hours later.
    LaunchOnDay(7, 17, 59);
    Open();
    EXPECT_TRUE(Text(kTime).starts_with("00:00:5")) << Text(kTime);
    // Goes past the end and lets the text refresh, to show that it stops at zero and doesn't run
    // negative.
    Do("clock 120\nwait 1.1");
    EXPECT_EQ(Text(kTime), "00:00:00");
    LaunchOnDay(7, 23, 59);
    EXPECT_TRUE(Shown("Day7Manager.entrance"));

    LaunchOnDay(8, 0, 1);
    EXPECT_FALSE(Shown("Day7Manager.entrance"));
    Report(Day7TaskType::RemoveBlocks, 3);
    EXPECT_EQ(Progress("Day1Rows1"), "null");
}

// A first launch with the clock a year ahead, and the clock put right: the event begins on the day it was put
// right, and goes on from there.
TEST_F(Day7Test, AFirstDaySavedWithTheClockAheadComesBackWithTheClockPutRight) {
    LaunchOnDay(1);
    // A step back of a year moves the saved first day along with the clock, unlike the steps of
    // hours or a day in the tests above.
    Relaunch(-365 * 86400.0);
    Wait(1);
    EXPECT_EQ(Get("FirstGameDateTime"), "2025-03-01 00:00:00");
    EXPECT_TRUE(Shown(kHomeTip)) << "the visit of the first day";
    Open();
    EXPECT_EQ(Claim(kTasks + "#0/ReceiveBtn"), CoinsIn(Table().dateData[0].tabData[0].taskData[0].rewards));

    Relaunch(86400);
    Wait(1);
    Open();
    EXPECT_EQ(Text(kTasks + "#0/Title"), "Visit on day 2");
    EXPECT_TRUE(Shown(kDays + "#1/Tip"));
}

TEST_F(Day7Test, EveryTaskAndMilestoneCanBeEarnedAndPaysOnce) {
    for (int day = 1; day <= 7; ++day) LaunchOnDay(day);
    // The amount is meant to exceed every target, and the value "5" goes with each report for the
    // tasks that need one. Counting starts at 1 because type 0 is not reported; the check-ins come
    // from the seven launches.
    for (int type = 1; type < Engine::kEnumCount<Day7TaskType>; ++type)
        Report(static_cast<Day7TaskType>(type), 100'000, "5");
    for (int map = 0; map < 4; ++map) Day7Manager::AddDay7TaskProgress(static_cast<GameData::MapItem>(map));

    Open();
    int coins = 0;
    int points = 0;
    for (const Day7DateData& day : Table().dateData) {
        for (int tab = 0; tab < std::ssize(day.tabData); ++tab) {
            ShowTab(day.day, tab);
            EXPECT_EQ(Do("layout"), "[]");
            // The index rises with each claim, which relies on claimed tasks keeping their place
            // in the list.
            for (int index = 0; const Day7TaskData& task : day.tabData[tab].taskData) {
                coins += CoinsIn(task.rewards);
                points += 2;
                Claim(fmt::format("{}#{}/ReceiveBtn", kTasks, index++));
            }
        }
    }
    for (int index = 0; const ActivityLevelRewardData& milestone : Table().activityLevelRewardData) {
        EXPECT_TRUE(Shown(kHomeTip));
        // Milestones that pay no coins add 0 here, but they still have to be claimed before the
        // home tip goes out.
        coins += CoinsIn({milestone.reward});
        Claim(fmt::format("{}#{}/Reward", kMilestones, index++));
    }
    EXPECT_FALSE(Shown(kHomeTip));
    LaunchOnDay(7, 12);
    EXPECT_FALSE(Shown(kHomeTip));
    EXPECT_EQ(Assets().Coin(), coins);
    EXPECT_EQ(Day7Manager::Instance()->ActivityLevelNum(), points);
}

}  // namespace
