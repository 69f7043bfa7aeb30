/*
 * Checks the fixed rules and data of the soldiers: level stages, growth formulas, element
 * restraint and the catalogue. The first two tests call plain functions and need no engine. The
 * other two use the engine fixture and walk whole enums, so a soldier, skill or element added
 * later is covered without changing them.
 */
#include <set>

#include "soldiers/BaseUtils.h"
#include "soldiers/catalogue/SoldierData.h"
#include "support/EngineTest.h"

namespace {

using namespace Soldier;
using namespace BaseUtils;
using CatalogueTest = EngineTest;

TEST(LevelStages, ABoundBelongsToTheStageAboveItAndTheLastWrapsRound) {
    struct Case {
        int level, stage, index, max, previous;
    };
    // The index is that of the last bound reached: level 100 gives 3, and 150 is found at 4 below.
    // Levels 24 and 25 both give 0, so only the stage tells them apart. At 3000, the last bound,
    // everything returns to the start and both limits are 0.
    for (const Case& row : {Case{24, 1, 0, 25, 0}, Case{25, 2, 0, 50, 25}, Case{100, 5, 3, 150, 100},
                            Case{2999, 25, 23, 3000, 2000}, Case{3000, 1, 0, 0, 0}}) {
        SCOPED_TRACE(row.level);
        // Starting at -1 shows that both outputs are written, even where the expected value is 0.
        int max = -1, previous = -1;
        GetCurrentGroupMaxLevel(levelGroup, row.level, max, previous);
        EXPECT_EQ(GetCurrentLevelStage(levelGroup, row.level), row.stage);
        EXPECT_EQ(GetCurrentGroupIndex(levelGroup, row.level), row.index);
        EXPECT_EQ(std::pair(max, previous), std::pair(row.max, row.previous));
    }
    // Finds exact bounds only, so 151 gives -1 and not the group it falls in.
    EXPECT_EQ(GetLevelGroupIndex(150), 4);
    EXPECT_EQ(GetLevelGroupIndex(151), -1);
}

TEST(SoldierValues, GrowWithTheLevel) {
    SoldierBaseInfo soldier;
    soldier.health = 100;
    soldier.healthGrowth = 2.5f;
    EXPECT_EQ(soldier.NowMaxHealth(3), 110);
    EXPECT_EQ(soldier.NowLevelAddDamage(0), 0);
    EXPECT_EQ(soldier.NowLevelAddDamage(10), 29);
    // The fragment count is the exact threshold for the level, so one fewer must be refused.
    for (const auto [level, fragments, coins] : {std::array{0, 3, 200}, {1, 6, 700}, {2, 10, 1200}}) {
        EXPECT_TRUE(soldier.IsCanLevelUp(fragments, level));
        EXPECT_FALSE(soldier.IsCanLevelUp(fragments - 1, level));
        EXPECT_EQ(soldier.GetLevelUpPrice(level), coins);
    }
}

TEST_F(CatalogueTest, TheRestraintRowsAgreeWithTheChart) {
    // Has to follow the order of ElementalForce, since the row number is cast to the target
    // element.
    const std::array chart{FireElementRestraint, WaterElementRestraint, IceElementRestraint,
                           ThunderElementRestraint, GrassElementRestraint};
    for (int row = 0; row < std::ssize(chart); ++row) {
        const auto target = static_cast<ElementalForce>(row);
        for (const ElementalForce self : Engine::EnumValues<ElementalForce>())
            EXPECT_EQ(GetElementRestraintMultiple(target, self), chart[row](self));
        const auto weaknesses = GetElementRestraintElementalForces(target, RestraintType::Weakness).value();
        EXPECT_FALSE(weaknesses.empty());
        for (const auto& entry : weaknesses) EXPECT_LT(entry.damageMultiple, 1);
    }
    EXPECT_EQ(GetElementRestraintMultiple(ElementalForce::Normal, ElementalForce::Fire), 1);
    // An element without restraints gives no list at all, which differs from an empty list.
    EXPECT_FALSE(GetElementRestraintElementalForces(ElementalForce::Normal, RestraintType::Resist));
}

TEST_F(CatalogueTest, EverySoldierHasItsOwnSkillsAndOutclassesTheRarityBelow) {
    std::set<SoldierSkillName> skills;
    std::array<std::set<int>, 3> healthByRarity;
    for (const SoldierType type : Engine::EnumValues<SoldierType>()) {
        const SoldierBaseInfo* soldier = SoldierData::Current().GetSoldierBaseData(type);
        ASSERT_TRUE(soldier) << Engine::EnumName(type);
        const int rarity = static_cast<int>(soldier->rareType);
        // The rarity doubles as the number of skills, so soldiers of the lowest rarity have none.
        ASSERT_EQ(std::ssize(soldier->soldierSkills), rarity) << Engine::EnumName(type);
        for (const SoldierSkill& skill : soldier->soldierSkills) {
            EXPECT_TRUE(Engine::EnumName(skill.skillName).starts_with(Engine::EnumName(type)));
            skills.insert(skill.skillName);
        }
        healthByRarity[rarity].insert(soldier->NowMaxHealth(5));
    }
    // The set drops repeats, so equal sizes mean that each skill in the enum belongs to some
    // soldier.
    EXPECT_EQ(std::ssize(skills), Engine::kEnumCount<SoldierSkillName>);
    // The sets are sorted, so this compares the healthiest soldier of one rarity with the weakest
    // of the next, at level 5.
    EXPECT_LT(*healthByRarity[0].rbegin(), *healthByRarity[1].begin());
    EXPECT_LT(*healthByRarity[1].rbegin(), *healthByRarity[2].begin());
}

}  // namespace
