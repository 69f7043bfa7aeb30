/*
 * Checks the three extras that pay or speed up the player: the investor, the timed boosts and the
 * revenue for time away. The tests move the clock, either by waiting or by a Relaunch with an
 * offset in seconds, and then compare income, labels and saved keys. ComeBack writes the save of a
 * returning player before it launches, since the offer for time away is worked out from that save.
 * Most sums rest on an income of 75 and a starting balance of 50.
 */
#include <gmock/gmock.h>

#include "base/BaseWorldTest.h"
#include "core/save/LocalData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/Contrast.h"

namespace {

using GameData::LocalData;

class BaseOffersTest : public BaseWorldTest {
protected:
    // The clock starts at 10:00 on 1 March.
    void ComeBack(const std::string& lastSeen, int diamonds = 0) {
        // GameInit and a saved time have to be there together: a very first launch leaves no time
        // behind, and so nothing to pay for.
        Do(fmt::format("set int GameInit 1\nset text Map1/OfflineTime {}\nset int AssetDiamond {}", lastSeen,
                       diamonds));
        LaunchAndEnter();
    }
    int InvestorCount() { return At("EventManager.eventParent").ChildCount(); }
};

TEST_F(BaseOffersTest, TheInvestorComesAlonePaysOnceAndRestsAMinute) {
    LaunchAndEnter();
    Wait(65);
    ASSERT_EQ(InvestorCount(), 1);
    Do("tap EventItem.openBtn\nwait 0.6\ntap EventManager.getBtn");
    // Accepts 10 to 19 times the income of 75, that is 750 to 1425.
    EXPECT_NEAR(Money() - 50, 14.5 * 75, 4.5 * 75);
    Wait(58);
    EXPECT_EQ(InvestorCount(), 0);
    // At 58 seconds after the payment nobody is there; at 91 the next investor has come.
    Wait(33);
    EXPECT_EQ(InvestorCount(), 1);
}

TEST_F(BaseOffersTest, BoostsRunTwentyMinutesWhetherTheGameIsOpenOrNot) {
    LaunchAndEnter();
    Do("tap @SpecialSkillManager.OpenDetail\nwait 0.6");
    for (const char* boost : {"income", "attack", "speed"})
        Tap(fmt::format("SpecialSkillManager.{}Item/AdBtn", boost));
    EXPECT_EQ(Text(Line("enemyRewardText")), "Up to 150 a kill");
    EXPECT_EQ(LocalData::FactoryAttackMultiple(), 2);
    EXPECT_EQ(LocalData::FactorySpeedMultiple(), 1.5f);
    EXPECT_FALSE(Shown("SpecialSkillManager.incomeItem/AdBtn"));

    // 1190 of the 1200 seconds pass with the game closed. The boost still doubles the income, and
    // 11 seconds more must end it.
    Relaunch(1190);
    EXPECT_EQ(Income(), 150);
    Wait(11);
    EXPECT_EQ(Income(), 75);
    EXPECT_EQ(LocalData::FactoryAttackMultiple(), 1);
    Enter();
    Do("tap @SpecialSkillManager.OpenDetail\nwait 0.6");
    EXPECT_TRUE(Shown("SpecialSkillManager.incomeItem/AdBtn"));
    Relaunch();
    EXPECT_EQ(Get("SpecialSkillIncome"), "null");
}

TEST_F(BaseOffersTest, AClockSetBackLeavesABoostNoLongerThanItsTwentyMinutes) {
    LaunchAndEnter();
    Do("tap @SpecialSkillManager.OpenDetail\nwait 0.6");
    Tap("SpecialSkillManager.incomeItem/AdBtn");
    // With the clock a day back, the saved end lies a day and twenty minutes ahead and has to be
    // cut to twenty minutes from this launch.
    Relaunch(-86400);
    Enter();
    Do("tap @SpecialSkillManager.OpenDetail\nwait 0.6");
    EXPECT_THAT(Text("SpecialSkillManager.incomeItem/Countdown"), testing::MatchesRegex("19:5[0-9]"));
    EXPECT_EQ(Income(), 150);
    Wait(1200);
    EXPECT_EQ(Income(), 75);
    Relaunch();
    EXPECT_EQ(Income(), 75) << "the end was saved again, twenty minutes after the launch";
    EXPECT_EQ(Get("SpecialSkillIncome"), "null");
}

// A boost on offer is written as plainly as the rest of the dialog, not greyed as if it were unavailable.
TEST_F(BaseOffersTest, BoostsOnOfferReadClearlyOnTheirEntries) {
    LaunchAndEnter();
    Do("tap @SpecialSkillManager.OpenDetail\nwait 0.6");
    for (const char* boost : {"income", "attack", "speed"}) {
        const std::string entry = fmt::format("SpecialSkillManager.{}Item", boost);
        EXPECT_FALSE(LooksDimmed(entry + "/AdBtn"));
        for (const char* text : {"Title", "Describe"}) {
            // The text is measured against the colour of its own entry, not that of the dialog
            // behind it.
            EXPECT_GE(Contrast(At<Engine::Label>(entry + "/" + text).color, At<Engine::Image>(entry).color),
                      4.5)
                << entry << "/" << text;
        }
    }
}

TEST_F(BaseOffersTest, OfflineRevenueBeginsWithTheThirdLaunch) {
    LaunchAndEnter();
    EXPECT_EQ(Get("GameInit"), "1");
    EXPECT_EQ(Get("Map1/OfflineTime"), "null");
    Relaunch();
    Enter();
    const std::string first = Get("Map1/OfflineTime");
    Wait(31);
    // The time is written from the year down to the second, so the order of the texts is the order
    // of the times.
    EXPECT_GT(Get("Map1/OfflineTime"), first);
    Relaunch(600);
    Enter();
    // Ten minutes at 37.5 a minute, half the income of 75, make 375.
    EXPECT_EQ(Text("OfflineManager.rewardText"), "+375");
}

TEST_F(BaseOffersTest, EachButtonPaysItsMultipleOfTheTimeAway) {
    // The pay is minutes * 37.5 * multiple, for example 45 * 37.5 * 4 = 6750. The third absence
    // lasts for days and is cut to two hours; the fourth time lies ahead of the clock and counts
    // as one minute.
    const struct {
        const char* lastSeen;
        const char* shown;
        const char* button;
        double paid;
    } cases[] = {
        {"2026030109:15:00", "0 h 45 min", "diamondBtn", 45 * 37.5 * 4},
        {"2026030108:01:00", "1 h 59 min", "adBtn", 119 * 37.5 * 2},
        {"2026022606:50:00", "2 h 0 min", "closeBtn", 120 * 37.5},
        {"2026030212:00:00", "0 h 1 min", "closeBtn", 37.5},
    };
    for (const auto& [lastSeen, shown, button, paid] : cases) {
        ComeBack(lastSeen, 30);
        const double before = Money();
        EXPECT_EQ(Text("OfflineManager.offlineTimeText"), fmt::format("Earned in {} away", shown));
        Tap(std::string("OfflineManager.") + button);
        EXPECT_EQ(Money() - before, paid) << lastSeen;
        // The std::string makes this compare characters; two plain pointers would be compared by
        // address. Only the diamond button may spend the 30.
        EXPECT_EQ(Get("AssetDiamond"), button == std::string("diamondBtn") ? "0" : "30");
        EXPECT_TRUE(Get("Map1/OfflineTime").starts_with("2026030110:00"));
        // Ends this game, so that the next case launches with a save of its own.
        Do("quit");
    }
}

TEST_F(BaseOffersTest, TooFewDiamondsLeaveTheOfferOpen) {
    // One less than the 30 that the button takes.
    ComeBack("2026030109:15:00", 29);
    Do("tap OfflineManager.diamondBtn\nwait 1");
    EXPECT_EQ(Money(), 50);
    EXPECT_TRUE(Shown("OfflineManager.offlineRevenue"));
}

}  // namespace
