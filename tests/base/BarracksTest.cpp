/*
 * Checks how barracks are priced, bought, upgraded and timed. One test works out intervals and
 * prices on a hand-filled BarracksBaseData; the others enter the base, drive it mostly with tap,
 * hold and wait commands, and read the outcome from the controllers, the money and the counts of
 * active objects. Money is earned in known sums, so a wrong or repeated purchase shows in the
 * balance.
 */
#include "base/WorksFixture.h"
#include "base/barracks/BarracksLocation.h"
#include "core/save/LocalData.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/Progress.h"

namespace {

using namespace Factory::Building::Barracks;
using BarracksTest = WorksFixture;

TEST(BarracksData, TheIntervalShrinksFasterInEachStageAndTheLastPriceServesLaterLevels) {
    BarracksBaseData data;
    data.speed = 20;
    data.speedMultiple = {1, 1.5f};
    data.speedUpgradePrice = {10, 20, 30};
    data.speedMaxLevel = 30;
    EXPECT_FLOAT_EQ(data.SpawnInterval(1), 20);
    // Four levels above the first take off 1, which is 0.25 a level. At level 30 the second
    // multiple holds for all 29 steps: 29 * 0.25 * 1.5 = 10.875, and 20 - 10.875 = 9.125.
    EXPECT_FLOAT_EQ(data.SpawnInterval(5), 19);
    EXPECT_FLOAT_EQ(data.SpawnInterval(30), 9.125f);
    // Level 2 gets the second price; level 7 lies past the three entries and gets the last.
    EXPECT_EQ(data.SpeedPrice(2), 20);
    EXPECT_EQ(data.SpeedPrice(7), 30);
}

TEST_F(BarracksTest, AreSoldOneAtATimeAndThePriceColourFollowsTheMoney) {
    EnterBase();
    const auto isRed = [&](int index) {
        return BarracksAt(index).GetNode().At<Engine::Label>("Lock/Canvas/Moeny").color.g < 1;
    };
    EXPECT_TRUE(isRed(1));
    Do("tap BarracksController[1]");
    EXPECT_EQ(BarracksAt(1).State(), BuildState::Upgrade);

    // Brings the balance to exactly the price, which must already count as enough.
    Earn(BarracksAt(1).BaseData().unlockPrice - Money());
    EXPECT_FALSE(isRed(1));
    // The tap on [2] comes while [1] is still unsold and must take nothing; the zero shows that
    // one price was paid.
    Do("tap BarracksController[2]\ntap BarracksController[1]");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(isRed(2));
    Earn(BarracksAt(2).BaseData().unlockPrice);
    EXPECT_FALSE(isRed(2));

    Relaunch();
    Wait(0.1);
    EXPECT_EQ(BarracksAt(1).State(), BuildState::Done);
    EXPECT_EQ(BarracksAt(2).State(), BuildState::Upgrade);
}

TEST_F(BarracksTest, HoldingAButtonUpgradesToTheMaximumAndNoFurther) {
    EnterBase();
    Earn(1000000);
    Do("tap BarracksController[0]\nwait 0.5\nhold BarracksManager.upgradeSoldierBtn 3");
    const BarracksBaseData& data = BarracksAt(0).BaseData();
    EXPECT_EQ(BarracksAt(0).UpgradeData().soldierLevel, data.soldierMaxLevel);
    // Two purchases lead to the maximum, so a repeat beyond it would show here as a third payment.
    EXPECT_EQ(Money(), BigDecimal(1000000) - data.soldierUpgradePrice[0] - data.soldierUpgradePrice[1]);
    EXPECT_TRUE(Shown("BarracksManager.soldierItem/MaxTip"));
    EXPECT_EQ(Active<Ui::Progress>().size(), data.soldierMaxLevel);
    EXPECT_EQ(Barracks().GetBarracksOutputPerMinute(),
              data.soldierMaxLevel * Engine::RoundToInt(60 / data.speed));
}

TEST_F(BarracksTest, OneThatIsUpgradedBeforeItIsBuiltProducesOnlyOnceBought) {
    EnterBase();
    Earn(1000000);
    Do("tap BarracksController[0]\nwait 0.5\ntap BarracksManager.nextBtn\ntap "
       "BarracksManager.upgradeSoldierBtn");
    EXPECT_EQ(BarracksAt(1).UpgradeData().soldierLevel, 2);
    // The one location belongs to barracks 0. Buying barracks 1 adds the two it was upgraded to,
    // which makes 3.
    EXPECT_EQ(Active<BarracksLocation>().size(), 1);
    BarracksAt(1).OpenDetail();
    EXPECT_EQ(Active<BarracksLocation>().size(), 3);
}

TEST_F(BarracksTest, TheSpeedBoostShortensTheNextCycle) {
    EnterBase();
    // Set while the first cycle is running, which keeps its full length. The next takes interval /
    // 1.5, and the two short waits below check just before and just after that moment.
    GameData::LocalData::SetFactorySpeedMultiple(1.5f);
    const float interval = BarracksAt(0).BaseData().speed;
    Wait(interval - 2);
    EXPECT_TRUE(Active<BaseSoldier>().empty());
    ASSERT_TRUE(RunUntil([] { return !Active<BaseSoldier>().empty(); }, 2));
    Wait(interval / 1.5 - 0.1);
    EXPECT_EQ(Active<BaseSoldier>().size(), 1);
    Wait(0.2);
    EXPECT_EQ(Active<BaseSoldier>().size(), 2);
}

TEST_F(BarracksTest, SavedLevelsOutsideTheTableAreClamped) {
    Do(R"(set text Barracks1-1 {"buildState":2,"speedLevel":900,"soldierLevel":900})");
    EnterBase();
    EXPECT_EQ(BarracksAt(0).UpgradeData().speedLevel, BarracksAt(0).BaseData().speedMaxLevel);
    EXPECT_EQ(Active<BarracksLocation>().size(), BarracksAt(0).BaseData().soldierMaxLevel);
}

}  // namespace
