/*
 * Checks the buying and upgrading of the base's machines against their own catalogue data, so that
 * most expectations are formulas and not fixed amounts. A test saves machine records, enters the
 * base, opens the detail panel and buys through its buttons, then compares the live machine with
 * what the panel shows. The upgrade buttons act on the machine whose panel is open, so opening or
 * paging to it comes first.
 */
#include "base/WorksFixture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "soldiers/catalogue/TalentData.h"

namespace {

class ElementMachineTest : public WorksFixture {
protected:
    // Numbers in the saved key start at 1, while MachineAt() counts from 0: SaveMachine(3, ...) is
    // read back through MachineAt(2). It has to run before EnterBase().
    void SaveMachine(int number, BuildState state, int damageLevel) {
        Do("set text ElementMachine1-" + std::to_string(number) + " {\"buildState\":" +
           std::to_string(static_cast<int>(state)) + ",\"damageLevel\":" + std::to_string(damageLevel) + "}");
    }
    void OpenFirst() { Do("tap ElementMachineController[0]\nwait 0.5"); }
    // Earns the price of the next level just before paying it. The panel must already show this
    // same machine, or the tap would buy for another.
    void BuyDamage(Machine& machine) {
        Earn(machine.CurUpgradeDamagePrice());
        Tap("ElementMachineManager.upgradeDamageBtn");
    }
};

TEST_F(ElementMachineTest, OnlyTheNextOneShowsAPriceAndItsPurchaseOffersAnother) {
    EnterBase();
    EXPECT_FALSE(Shown("ElementMachineController[2]/LockMachine"));
    EXPECT_EQ(MachineAt(1).SoldierDamage(), 0);
    Earn(MachineAt(1).BaseData().unlockPrice);
    Tap("ElementMachineController[1]");
    EXPECT_EQ(MachineAt(1).SoldierDamage(), MachineAt(1).BaseData().damage);
    EXPECT_TRUE(Shown("ElementMachineController[2]/LockMachine"));
    EXPECT_FALSE(Shown("ElementMachineController[3]/LockMachine"));
}

TEST_F(ElementMachineTest, ABreakthroughMultipliesTheDamageAndItsTalentFliesToItsSlot) {
    SaveMachine(1, BuildState::Done, 24);
    EnterBase();
    OpenFirst();
    Machine& machine = MachineAt(0);
    const auto& data = machine.BaseData();
    // Level 1 has the bare damage, so level 24 has 23 additions.
    EXPECT_EQ(machine.SoldierDamage(), data.damage + data.damageAddition * 23);
    BuyDamage(machine);
    // The purchase reaches level 25, the first bound: 24 additions, and the whole sum times 1.5.
    // The next bound is 50.
    EXPECT_EQ(machine.SoldierDamage(), (data.damage + data.damageAddition * 24) * 1.5f);
    EXPECT_EQ(Text("ElementMachineManager.damageItem/Progress/MaxLevel"), "Lv.50");

    const auto& slot = At<Engine::Image>("ElementMachineManager.talentProgress/#0");
    const Engine::Sprite* icon = machine.UnlockedTalents().at(0)->icon;
    Do("wait 0.5\ntap ElementMachineManager.getTalent\nwait 1.3");
    // The breakthrough alone doesn't fill the slot; the icon arrives only after the button in
    // getTalent is tapped.
    EXPECT_NE(slot.sprite, icon);
    Do("tap ElementMachineManager.getTalent/Unlocked/Btn\nwait 0.6");
    EXPECT_EQ(slot.sprite, icon);
    Do("tap ElementMachineManager.talentProgress/#0\nwait 0.5");
    EXPECT_TRUE(Shown("SoldierManager.talentDetail"));
}

TEST_F(ElementMachineTest, BreakthroughsMadeBeforeThePurchaseCountOnce) {
    SaveMachine(2, BuildState::Done, 1);
    SaveMachine(3, BuildState::Upgrade, 49);
    EnterBase();
    OpenFirst();
    Do("tap ElementMachineManager.nextBtn\ntap ElementMachineManager.nextBtn");
    // Going from 49 to 50 passes the second bound while the machine is still unbought. Its
    // purchase must not count the bounds again: two of them give 1.5 * 1.5 = 2.25.
    BuyDamage(MachineAt(2));
    Earn(MachineAt(2).BaseData().unlockPrice);
    MachineAt(2).OpenDetail();
    EXPECT_TRUE(MachineAt(2).IsDone());
    EXPECT_EQ(MachineAt(2).BreakthroughMultiple(), 2.25f);
    EXPECT_EQ(MachineAt(2).UnlockedTalents().size(), 2);
}

TEST_F(ElementMachineTest, BreakthroughsEndAtTheLastBoundAndAReloadGivesWhatPlayGave) {
    SaveMachine(1, BuildState::Done, 3000);
    EnterBase();
    OpenFirst();
    const float multiple = MachineAt(0).BreakthroughMultiple();
    BuyDamage(MachineAt(0));
    Wait(0.2);
    EXPECT_EQ(MachineAt(0).BreakthroughMultiple(), multiple);
    EXPECT_EQ(At<Engine::Slider>("ElementMachineManager.damageItem/Progress").Value(), 1);

    const BigDecimal damage = MachineAt(0).SoldierDamage();
    const BigDecimal price = MachineAt(0).CurUpgradeDamagePrice();
    // Play adds to the multiple step by step, while a launch has only the saved level to work
    // from, so both ways must agree exactly.
    Relaunch();
    Wait(0.1);
    EXPECT_EQ(MachineAt(0).UpgradeData().damageLevel, 3001);
    EXPECT_EQ(MachineAt(0).SoldierDamage(), damage);
    EXPECT_EQ(MachineAt(0).CurUpgradeDamagePrice(), price);
}

TEST_F(ElementMachineTest, TheCriticalHitLevelStopsAtItsMaximum) {
    EnterBase();
    OpenFirst();
    Tap("ElementMachineManager.upgradeCriticalHitBtn");
    EXPECT_EQ(MachineAt(0).UpgradeData().criticalHitLevel, 1);
    Earn(1000000);
    Do("hold ElementMachineManager.upgradeCriticalHitBtn 8");
    const auto& data = MachineAt(0).BaseData();
    // The rate is the addition times the level, so holding the button beyond the maximum must
    // leave it at this product.
    EXPECT_FLOAT_EQ(MachineAt(0).SoldierCriticalHitRate(),
                    data.criticalHitAddition * data.criticalHitMaxLevel);
    EXPECT_TRUE(Shown("ElementMachineManager.criticalHitItem/MaxTip"));
}

}  // namespace
