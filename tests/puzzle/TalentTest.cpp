/*
 * Checks how talents are dealt, picked and brought back by a saved run. The first test deals from
 * a small pool of its own, and the later ones work on the TalentManager singleton or on a card
 * filled directly. The picker deals its cards over time and holds the time scale at 0 until the
 * last pick, so tests wait for IsCanSelect before a tap that should count.
 */
#include <set>

#include "engine/platform/Time.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/talents/TalentItem.h"
#include "puzzle/talents/TalentManager.h"
#include "support/BattleTest.h"

namespace {

using namespace Engine;
using namespace Zumblo::Talent;

class TalentTest : public BattleTest {
protected:
    static TalentManager& Talents() { return *TalentManager::Instance(); }
    static const std::vector<TalentInfo>& Pool() { return TalentPool::Shipped().talentList; }
    // The result is the index that LevelUpByType takes. A type missing from the pool gives the
    // pool's size, which is out of range.
    static int IndexOf(TalentType type) {
        return static_cast<int>(std::ranges::find(Pool(), type, &TalentInfo::talentType) - Pool().begin());
    }
    // Returns once the cards accept taps, since a tap during the deal is lost.
    void OpenPicker(int picks = 1) {
        Talents().OpenSelectTalent(picks);
        WaitUntil([] { return Talents().IsCanSelect; });
    }
};

TEST_F(TalentTest, FinerTalentsComeLaterAndSpentOnesNever) {
    Launch();
    TalentPool pool;
    // One talent for each quality, so an index in a deal also tells which quality was dealt.
    for (const Quality quality : EnumValues<Quality>()) pool.talentList.emplace_back().quality = quality;
    const auto everOffered = [&](float progress) {
        std::set<int> seen;
        // A single random deal may miss a talent that is in reach, so the indices of 20 deals are
        // gathered.
        for (int deal = 0; deal < 20; ++deal) {
            for (const int index : pool.RandomTalent(3, progress)) seen.insert(index);
        }
        return seen;
    };
    EXPECT_EQ(everOffered(3 / 10.0f), (std::set{0}));
    EXPECT_EQ(everOffered(4 / 10.0f), (std::set{0, 1}));
    EXPECT_EQ(everOffered(6 / 10.0f), (std::set{0, 1, 2}));
    // With three talents in reach a deal of three repeats none, but with one in reach that one
    // fills all three places.
    EXPECT_TRUE(std::ranges::is_permutation(pool.RandomTalent(3, 1), std::vector{0, 1, 2}));
    EXPECT_EQ(pool.RandomTalent(3, 0), (std::vector{0, 0, 0}));

    // A talent with no levels to take drops out. At progress 0 only index 0 was in reach, so that
    // deal becomes empty.
    pool.talentList[0].maxLevel = 0;
    EXPECT_EQ(everOffered(1), (std::set{1, 2}));
    EXPECT_TRUE(pool.RandomTalent(3, 0).empty());
}

TEST_F(TalentTest, EveryCardHasItsTextFilledIn) {
    Launch();
    const auto textOf = [&](const TalentInfo& talent, float total) {
        At<TalentItem>("TalentItem").UpdateInfo(talent, total, nullptr);
        return Text("TalentItem.contentText");
    };
    for (const TalentInfo& talent : Pool())
        EXPECT_EQ(textOf(talent, 0).find_first_of("{/"), std::string::npos);
    EXPECT_EQ(textOf(Pool()[IndexOf(TalentType::BattleSupport)], 2),
              "The castle sends a soldier every 8 seconds");
}

TEST_F(TalentTest, ThePickerPausesUntilItsLastPickAndTakesNoCardWhileDealing) {
    StartQuietRun();
    Talents().OpenSelectTalent(2);
    // The deal is still running after 0.7 seconds, so the tap must pick nothing.
    Wait(0.7);
    Tap("TalentItem");
    EXPECT_TRUE(Talents().CurrentSelectTalents.empty());

    for (const size_t picks : {1, 2}) {
        WaitUntil([] { return Talents().IsCanSelect; });
        EXPECT_EQ(Time::Scale(), 0);
        Tap("TalentItem");
        EXPECT_EQ(Talents().CurrentSelectTalents.size(), picks);
    }
    Wait(0.3);
    EXPECT_FALSE(Shown("TalentManager.talentDetail"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TalentTest, ARerollCostsNoPickAndTakeAllTakesThree) {
    StartQuietRun();
    OpenPicker();
    const auto cards = [&] {
        return Text("TalentItem[0].contentText") + Text("TalentItem[1].contentText") +
               Text("TalentItem[2].contentText");
    };
    std::set deals{cards()};
    for (int reroll = 0; reroll < 3; ++reroll) {
        Tap("TalentManager.resetBtn");
        EXPECT_FALSE(Shown("TalentManager.getAllBtn"));
        Wait(1.1);
        deals.insert(cards());
    }
    // A reroll may repeat the same texts by chance, so it is enough that two of the four deals
    // differ.
    EXPECT_GT(deals.size(), 1u);

    Tap("TalentManager.getAllBtn");
    Wait(0.3);
    EXPECT_EQ(Talents().CurrentSelectTalents.size(), 3u);
    EXPECT_FALSE(Shown("TalentManager.talentDetail"));
}

TEST_F(TalentTest, WithNothingLeftToOfferThePickerStaysShut) {
    StartQuietRun();
    for (int index = 0; index < std::ssize(Pool()); ++index) {
        for (int pick = 0; pick < Pool()[index].maxLevel; ++pick) Talents().LevelUpByType(index);
    }
    Talents().OpenSelectTalent(1);
    EXPECT_FALSE(Talents().IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TalentTest, PicksSurviveARelaunchInMidRun) {
    StartQuietRun();
    const int baseHealth = Level().Castle->MaxHealth();
    for (const TalentType type : {TalentType::ZumbloI, TalentType::ZumbloClearAll, TalentType::BloodIncreased,
                                  TalentType::EnemySlowly})
        Talents().LevelUpByType(IndexOf(type));
    while (Talents().CurrentSelectTalents.size() < 11) {
        OpenPicker();
        Tap("TalentItem");
        Wait(0.3);
    }
    // Health below the maximum tells a restored castle from one that merely starts full.
    Level().Castle->UpdateHealth(-7);
    Level().SaveTempMapData();
    const std::vector<int> picks = Talents().CurrentSelectTalents;
    const TalentTable table = Talents().TalentDictionary;
    const int maxHealth = Level().Castle->MaxHealth();
    const size_t cells = Zumblo::ZumbloManager::Instance()->GetAllBlockPos().size();
    // Without these two checks, the comparisons after the relaunch could pass with nothing
    // restored.
    ASSERT_GT(maxHealth, baseHealth);
    ASSERT_GT(cells, 0u);

    Relaunch();
    Do("wait 1\ntap MainManager.startBtn\nwait 0.8\ntap MainManager.continueBtn");
    WaitUntil(IsGoing);
    Wait(1.2);
    EXPECT_EQ(Talents().CurrentSelectTalents, picks);
    for (const TalentType type : EnumValues<TalentType>())
        EXPECT_EQ(Talents().TalentDictionary[type], table[type]);
    // BloodIncreased leaves its table entry at 0 even when picked, so its return has to show in
    // the castle's maximum health.
    EXPECT_EQ(table[TalentType::BloodIncreased], 0);
    EXPECT_EQ(Level().Castle->MaxHealth(), maxHealth);
    EXPECT_EQ(Level().Castle->NowHealth(), maxHealth - 7);
    EXPECT_LT(Zumblo::Enemy::EnemyManager::Instance()->speedMul, 1);
    EXPECT_EQ(Zumblo::ZumbloManager::Instance()->GetAllBlockPos().size(), cells);
}

}  // namespace
