/*
 * Plays the soldier side of the base through its interface: records are set as text, the base is
 * entered, and taps then move through the detail panels and the soldier list. Results are read
 * from the labels as well as from the live objects, and a relaunch shows what was stored. Records
 * have to be set before EnterBase(), since that launches the game which reads them.
 */
#include "base/WorksFixture.h"
#include "base/team/SoldierList.h"
#include "engine/widgets/Toggle.h"
#include "soldiers/SoldierManager.h"

namespace {

using Factory::Soldier::SoldierList;
using enum SoldierType;

class BaseTeamTest : public WorksFixture {
protected:
    static std::pair<int, int> Training(SoldierType type) {
        const auto& training = SoldierList::Instance()->GetSoldierLevelInfo(type);
        return {training.level, training.exp};
    }
};

TEST_F(BaseTeamTest, EachBuiltMachineTrainsItsSoldierEveryFifteenSecondsByAtMostALevel) {
    // Carinen stands at the built fire machine; Rita's ice machine isn't built.
    Do(R"(set text SoldierLevelData {"keys":[65,0],"values":[{"level":1,"exp":100},{"level":3,"exp":0}]})");
    EnterBase();
    // Read after entering, so that RunUntil() waits for a change made in play and not by loading.
    const std::string saved = Get("SoldierLevelData");
    ASSERT_TRUE(RunUntil([&] { return Get("SoldierLevelData") != saved; }, 15));
    EXPECT_EQ(Training(Carinen), std::pair(2, 71));
    EXPECT_EQ(Training(Rita), std::pair(3, 0));
    // The first change marks the start of a period: 14.5 seconds later nothing has moved, and by
    // 15.5 the second training is in.
    Wait(14.5);
    EXPECT_EQ(Training(Carinen), std::pair(2, 71));
    Wait(1);
    EXPECT_EQ(Training(Carinen), std::pair(3, 27));

    Do("tap /Main/Home/TabBar/Soldier\nwait 0.3\ntap SoldierManager.foundSoldierList/Carinen\nwait 0.8\n"
       "tap SoldierManager.infoBtn\nwait 0.8");
    EXPECT_EQ(Text("SoldierManager.attackText"), "30 +3");
}

TEST_F(BaseTeamTest, ASoldierUnlockedOnTheListJoinsTheTeamForGood) {
    Do("set int AssetCoin 200");
    EnterBase();
    ::Soldier::SoldierManager::Instance()->AddSoldierFragment(Elodie, 3);
    Do("tap @ElementMachineManager.FastOpenDetail\nwait 0.6\ntap "
       "ElementMachineManager.soldierTab/Change\nwait 0.8");
    EXPECT_TRUE(Shown("SoldierList.selected"));
    EXPECT_EQ(Text("SoldierList.cardFoundProgress"), "Found 1/20");

    // Elodie has fragments but isn't unlocked yet, so she can't be put on the machine. upgradeBtn
    // unlocks her, which takes the count from 1 to 2 and lets changeBtn assign her.
    Do("tap SoldierList.notFoundSoldierList/Elodie\nwait 0.3");
    EXPECT_FALSE(Shown("SoldierList.changeBtn") || Shown("SoldierList.selected"));
    Do("tap SoldierList.upgradeBtn\nwait 0.3");
    EXPECT_EQ(Text("SoldierList.cardFoundProgress"), "Found 2/20");
    Do("tap SoldierList.changeBtn\nwait 0.3");
    EXPECT_TRUE(Shown("SoldierList.selected"));
    EXPECT_EQ(MachineAt(0).CurrentSoldierType(), Elodie);

    Relaunch();
    EXPECT_EQ(MachineAt(0).CurrentSoldierType(), Elodie);
    // Giving machine 0 another soldier mustn't disturb the choice kept for Ice.
    EXPECT_EQ(SoldierList::Instance()->GetTabSoldier(::Soldier::ElementalForce::Ice), Rita);
}

TEST_F(BaseTeamTest, TheListShowsTheTabOfItsElementAsChosenWhetherOrNotItsMachineIsBuilt) {
    // Only the fire machine is built on the first map.
    EnterBase();
    Do("tap @BarracksManager.FastOpenDetail\nwait 0.6\ntap BarracksManager.soldierTab/Ice\nwait 0.8");
    EXPECT_EQ(Text("SoldierList.nameText"), "Rita");
    // Ice is shown without a built machine because it is the element being listed; Water is
    // neither built nor listed, so it stays hidden.
    for (const auto& [tab, isShown, isChosen] :
         {std::tuple{"Fire", true, false}, {"Water", false, false}, {"Ice", true, true}}) {
        EXPECT_EQ(Shown(std::string("SoldierList.listTab/") + tab), isShown) << tab;
        EXPECT_EQ(At<Engine::Toggle>(std::string("SoldierList.listTab/") + tab).IsOn(), isChosen) << tab;
    }

    // Back on the fire machine's list, the ice tab has nothing to stand for.
    Do("tap @SoldierList.CloseDetail\nwait 1\ntap @ElementMachineManager.FastOpenDetail\nwait 0.6\n"
       "tap ElementMachineManager.soldierTab/Change\nwait 0.8");
    EXPECT_FALSE(Shown("SoldierList.listTab/Ice"));
    EXPECT_TRUE(At<Engine::Toggle>("SoldierList.listTab/Fire").IsOn());
}

}  // namespace
