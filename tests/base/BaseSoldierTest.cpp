/*
 * Follows soldiers from the barracks through a machine to the enemy, and checks what they leave
 * behind when they fall, go home or the map changes. Recruit puts a soldier into the world at
 * once, so a test need not wait for the barracks; ShownItems finds the bars and numbers that hang
 * on the world canvas rather than on the soldier. Since soldiers come from an object pool, several
 * tests check that nothing of an earlier use remains. RunUntil steps the game until a condition
 * holds or the seconds run out, and its answer tells which.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "base/WorksFixture.h"
#include "base/enemies/EnemyManager.h"
#include "base/map/FactoryManager.h"
#include "base/soldiers/SoldierLeave.h"
#include "core/BaseAction.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include "ui/widgets/Progress.h"

namespace {

using namespace Engine;
using Factory::Character::CharacterStateType;
using Factory::Character::SoldierLeave;

class BaseSoldierTest : public WorksFixture {
protected:
    // As a barracks would, at its first slot.
    static BaseSoldier& Recruit() {
        using Manager::ResourceManager;
        // The slot's world position is turned into the coordinates of this parent, under which the
        // soldier is spawned.
        Node& parent = *Factory::FactoryManager::Instance()->ResourceParent;
        const Vec2 position = parent.ToLocal(BarracksAt(0).GetNode().At("Slots/#0").Position());
        auto& soldier =
            ObjectPool::Instance()
                .Spawn("SoldierBase", ResourceManager::GetCharacterModel("SoldierBase"), position, parent)
                .Require<BaseSoldier>();
        soldier.InitModel("SoldierDefault", ResourceManager::GetCharacterModel("SoldierDefault"));
        return soldier;
    }

    static std::vector<Node*> ShownItems(std::string_view name) {
        // Works on a copy, so the canvas keeps its children. Inactive items are left out, since
        // they may stay on the canvas without being shown.
        std::vector<Node*> items = Factory::FactoryManager::Instance()->WorldCanvas->Children();
        std::erase_if(items, [&](const Node* item) { return item->name != name || !item->IsActive(); });
        return items;
    }
};

TEST_F(BaseSoldierTest, ARecruitWalksRoundTheBuildingsChangesAndKillsWithinAMinute) {
    EnterBase();
    ASSERT_TRUE(RunUntil([] { return !Active<BaseSoldier>().empty(); }, 15));
    const BaseSoldier& soldier = *Active<BaseSoldier>().front();
    const Node* plainModel = soldier.Model;
    const Rect walls = Rect::Around(BarracksAt(0).GetNode().Position() + Vec2{0, 1.2f}, {3.4f, 2});
    std::vector<CharacterStateType> steps;
    // The answer is not needed: after a timeout the steps do not end in Battle, and the comparison
    // below fails. A state is noted when it changes, so a long walk gives one entry, while the
    // walls are checked each time.
    RunUntil(
        [&] {
            EXPECT_FALSE(walls.Contains(soldier.GetNode().Position()));
            if (steps.empty() || steps.back() != soldier.CurrentState())
                steps.push_back(soldier.CurrentState());
            return steps.back() == CharacterStateType::Battle;
        },
        20);
    // The two queue states are dropped, so that the check holds the order of the other four
    // whether or not the soldier had to wait.
    std::erase(steps, CharacterStateType::QueuingUp);
    std::erase(steps, CharacterStateType::QueuingComplete);
    EXPECT_EQ(steps, (std::vector{CharacterStateType::GotoQueue, CharacterStateType::Preparing,
                                  CharacterStateType::GotoBattle, CharacterStateType::Battle}));
    EXPECT_NE(soldier.Model.Get(), plainModel);
    // The three limits of 15, 20 and 25 seconds add up to the minute.
    EXPECT_TRUE(RunUntil([] { return Money() > 0; }, 25));
}

TEST_F(BaseSoldierTest, TheLeastBusyMachineIsChosenAndWhoFindsNoRoomLeaves) {
    Do(R"(set text ElementMachine1-3 {"buildState":2})");
    EnterBase();
    // Machines 0 and 2 are built and empty. At a tie the lower index takes the recruit, so the two
    // alternate until both have four, and the ninth recruit finds no room.
    for (const int expected : {0, 2, 0, 2, 0, 2, 0, 2})
        EXPECT_EQ(Recruit().ElementMachine.Get(), &MachineAt(expected));

    const BaseSoldier& spare = Recruit();
    EXPECT_EQ(spare.CurrentState(), CharacterStateType::Leave);
    EXPECT_EQ(Active<SoldierLeave>().size(), 1);
    EXPECT_TRUE(RunUntil([&] { return !spare.IsActive(); }, 10));
    EXPECT_TRUE(Active<SoldierLeave>().empty());
}

TEST_F(BaseSoldierTest, AMachineTakesOneSoldierAtATimeAndRestsASecond) {
    EnterBase();
    const BaseSoldier& first = Recruit();
    const BaseSoldier& second = Recruit();
    ASSERT_TRUE(RunUntil([&] { return first.CurrentState() == CharacterStateType::GotoBattle; }, 10));
    // The two waits check the second of rest from both sides: at 0.9 the next soldier still
    // queues, at 1.2 it is being served.
    Wait(0.9);
    EXPECT_EQ(second.CurrentState(), CharacterStateType::QueuingUp);
    Wait(0.3);
    EXPECT_EQ(second.CurrentState(), CharacterStateType::Preparing);
}

TEST_F(BaseSoldierTest, HitsShowABarAndTheFallenComeBackWhole) {
    EnterBase();
    BaseSoldier& soldier = Recruit();
    const auto health = [] {
        // at(0) throws if no bar is shown, where [0] would read past the end of an empty list.
        return ShownItems("SoldierHealthBar").at(0)->Child(0).Require<Image>().fillAmount;
    };
    soldier.Hurt(30, false);
    soldier.Hurt(30, false);
    // Full health is 100: two hits of 30 leave 40.
    EXPECT_FLOAT_EQ(health(), 0.4f);
    // More than the 40 that are left, so a hit that overshoots must kill as well. The bar goes at
    // once, while the number has 1.6 seconds to disappear.
    soldier.Hurt(45, false);
    EXPECT_TRUE(soldier.IsDead);
    EXPECT_TRUE(ShownItems("SoldierHealthBar").empty());
    Wait(1.6);
    EXPECT_TRUE(ShownItems("SoldierDamageText").empty());

    // The pool has to hand back the same object for the next check to mean anything: a bar at 0.9
    // is 90 of 100, with the earlier damage gone.
    ASSERT_EQ(&Recruit(), &soldier);
    soldier.Hurt(10, false);
    EXPECT_FLOAT_EQ(health(), 0.9f);
}

// Soldiers that stand on one spot show their damage numbers one above the other, and each soldier only its
// last.
TEST_F(BaseSoldierTest, TheDamageNumbersOfSoldiersThatBunchStayApart) {
    EnterBase();
    BaseSoldier& first = Recruit();
    BaseSoldier& second = Recruit();
    first.Hurt(10, false);
    // Replaces this soldier's own 10, so that two numbers are left in all.
    first.Hurt(12, false);
    second.Hurt(13, false);
    const std::vector<Node*> numbers = ShownItems("SoldierDamageText");
    ASSERT_EQ(numbers.size(), 2);
    std::vector<std::string> texts;
    for (const Node* number : numbers) texts.push_back(number->Require<Label>().Text());
    EXPECT_THAT(texts, testing::UnorderedElementsAre("12", "13"));
    const auto ink = [](Node& number) {
        // Letters are measured in the label's own space and have to pass through its transform
        // before two labels can be compared. The first letter starts the union, so the label must
        // have text.
        Rect bounds = number.Transform().Bounds(number.Require<Label>().Ink().front());
        for (const Rect& letter : number.Require<Label>().Ink())
            bounds = bounds.Union(number.Transform().Bounds(letter));
        return bounds;
    };
    EXPECT_FALSE(ink(*numbers[0]).Overlaps(ink(*numbers[1])));
}

TEST_F(BaseSoldierTest, AChangeOfMapLeavesNoSoldierBubbleOrBar) {
    EnterBase();
    const BaseSoldier& first = Recruit();
    Recruit();
    // The first recruit has to stand at its machine for the change to catch it there. The loop
    // below then fills the remaining places, so that the next recruit must leave, and the hit
    // gives it a bar.
    ASSERT_TRUE(
        RunUntil([&] { return first.CurrentState() == CharacterStateType::Preparing && !first.IsWalk; }, 10));
    while (Machines().GetElementMachine()) Recruit();
    Recruit().Hurt(10, false);
    ASSERT_FALSE(Active<SoldierLeave>().empty());

    BaseAction::GotoNextMap();
    // No frame runs between the call and these checks, so the call itself must have cleared
    // everything.
    EXPECT_TRUE(Active<BaseSoldier>().empty());
    EXPECT_TRUE(Active<SoldierLeave>().empty());
    EXPECT_TRUE(Active<Ui::Progress>().empty());
    EXPECT_TRUE(ShownItems("SoldierHealthBar").empty());
    // Gives anything still scheduled for the removed soldiers three seconds to run.
    Wait(3);
}

TEST_F(BaseSoldierTest, SoldiersThatNothingHurtsCrowdTheEnemyNoFurtherThanItsLimit) {
    // Every barracks at full speed and machines that kill each enemy before it strikes back.
    for (int number = 1; number <= 3; ++number)
        Do(fmt::format(R"(set text Barracks1-{} {{"buildState":2,"speedLevel":20,"soldierLevel":3}})",
                       number));
    for (int number = 1; number <= 5; ++number)
        Do(fmt::format(R"(set text ElementMachine1-{} {{"buildState":2,"damageLevel":60}})", number));
    // The levels have to be saved before this, as the base reads them on the way in.
    EnterBase();
    constexpr int kMax = Factory::Enemy::EnemyManager::MaxBattleSoldiers;
    const auto inBattle = [] {
        return std::ranges::count(Active<BaseSoldier>(), CharacterStateType::Battle,
                                  &BaseSoldier::CurrentState);
    };
    // The limit has to be reached first, or the upper bound below would prove little.
    ASSERT_TRUE(RunUntil([&] { return inBattle() >= kMax; }, 300));
    // Besides those in battle: recruits on their way to a machine, in its queue, to the enemy or home.
    constexpr int kOnTheirWay = 40;
    // Looks once a minute. If recruits without a place stayed in the world, ten minutes of full
    // production would carry the total past the 40 allowed on top.
    for (int minute = 0; minute < 10; ++minute) {
        Wait(60);
        EXPECT_LE(Active<BaseSoldier>().size(), kMax + kOnTheirWay) << minute;
    }
    EXPECT_FALSE(Active<SoldierLeave>().empty()) << "the recruits who find no room go home";
}

}  // namespace
