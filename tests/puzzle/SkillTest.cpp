/*
 * Fires soldier skills in a quiet run and checks what they change. Skills are built by hand or
 * taken from the shipped data, taught to a placed soldier and then released directly, or by a real
 * fight where the order of triggers matters. Outcome sets up one standard scene and turns all
 * changes into a line of text, so that a table can hold every routine. Units and effects come from
 * pools, so several tests check that nothing sticks to a unit when it is used again.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/world/Collider.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/skills/SkillController.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/catalogue/SoldierData.h"
#include "support/BattleTest.h"

namespace {

using namespace Engine;
using Soldier::SkillTriggerTime;
using Soldier::SoldierSkill;
using Soldier::SoldierSkillName;
using Zumblo::Soldier::Skill::SkillController;
using enum SoldierSkillName;

class SkillTest : public BattleTest {
protected:
    static constexpr int kHealth = 1000;

    // All tests here start in a quiet run, where the units on the road are those they place
    // themselves.
    void SetUp() override { StartQuietRun(); }

    // The second effect has the value 0.25 and the time 2.
    static SoldierSkill Skill(SoldierSkillName name, float value, float time = 3, float probability = 1,
                              SkillTriggerTime trigger = SkillTriggerTime::Attack) {
        // Two effects are filled in because some routines read the second as well. A test that
        // needs a routine to fail takes it away.
        return {trigger, 1, name, probability, {{{}, value, time}, {{}, 0.25f, 2}}};
    }
    static SkillController& Teach(SoldierCharacter& soldier, const std::vector<SoldierSkill>& skills) {
        auto& controller = soldier.GetNode().Require<SkillController>();
        // Clears what the soldier brought or was taught before, so that just the given skills can
        // fire.
        controller.Reset();
        for (const SoldierSkill& skill : skills) controller.SkillInit(skill);
        return controller;
    }
    static void Cast(SoldierCharacter& soldier, const SoldierSkill& skill) {
        Teach(soldier, {skill}).ReleaseSkill(skill.triggerTime);
    }
    static void Field(SoldierType type, int level) {
        auto& soldiers = *Soldier::SoldierManager::Instance();
        // With a single type in the battle list the next placed soldier has to be of that type.
        // Its level must be set before placing it.
        soldiers.battleList = {{type, soldiers.GetSoldierBaseData(type)->GetPrefab()}};
        soldiers.GetSoldierUpgradeData(type).level = level;
    }
    // One that starts no fights, and heads down the road.
    SoldierCharacter& PlaceCaster(int health) {
        SoldierCharacter& soldier = PlaceSoldier(kOnTheRoad, health);
        // Without its collider the soldier meets no enemy, so every change comes from the skill
        // under test.
        soldier.GetNode().Require<Collider>().SetEnabled(false);
        return soldier;
    }
    // Effects hang under this parent together with other nodes, so callers compare the set before
    // a skill with the set after it.
    static std::set<Node*> Shown() {
        std::set<Node*> shown;
        for (Node* node : Main::MainManager::Instance()->ResourceParent->Children()) {
            if (node->IsActive()) shown.insert(node);
        }
        return shown;
    }

    // Fires a skill of a soldier of 61 health, among a boss, an ally and four enemies of which the first is
    // its target, and lists what it has changed and shown.
    std::string Outcome(const SoldierSkill& skill) {
        SoldierCharacter& ally = PlaceSoldier({-2.15f, 0}, 10);
        SoldierCharacter& soldier = PlaceCaster(61);
        auto& boss = PlaceBoss(EnemyType::Slime);
        EnemyCharacter& far = PlaceEnemy({-2.15f, 12}, kHealth);
        std::vector<EnemyCharacter*> enemies;
        // Four on one spot, well away from the soldier, so that the number of values listed tells
        // how many of them a routine reaches.
        for (int i = 0; i < 4; ++i) enemies.push_back(&PlaceEnemy({-2.15f, 7}, kHealth));
        soldier.AttackTarget = enemies[0];
        // Starts the castle at 1, so that a heal has room to show; it is listed as the gain over
        // that 1.
        Castle::Instance()->SetHealth(1);
        // Taken after the whole scene is placed, so that only what the skill adds counts as an
        // effect.
        const std::set<Node*> before = Shown();

        Cast(soldier, skill);

        std::vector<std::string> changes;
        const auto note = [&](const char* name, float value) {
            // Zeros are left out, so a skill that does nothing gives an empty text.
            if (value != 0) changes.push_back(fmt::format("{} {}", name, value));
        };
        const auto noteEach = [&](const char* name, const auto& valueOf) {
            std::vector<int> values;
            for (const EnemyCharacter* enemy : enemies) values.push_back(valueOf(*enemy));
            // Enemies that were not touched drop out: "hurt 9 9 9" means that three of the four
            // lost 9.
            std::erase(values, 0);
            if (!values.empty()) changes.push_back(fmt::format("{} {}", name, fmt::join(values, " ")));
        };
        note("add", soldier.AddDamage);
        note("crit", soldier.CritDamage);
        note("shield", soldier.shieldValue);
        note("mend", soldier.healingValue);
        note("dodge", soldier.DodgeValue);
        note("steal", soldier.SuckBloodValue);
        note("ally", ally.AddDamage);
        note("castle", Castle::Instance()->NowHealth() - 1);
        note("boss", boss.MaxHealth - boss.NowHealth);
        note("far", kHealth - far.NowHealth);
        noteEach("hurt", [](auto& enemy) { return kHealth - enemy.NowHealth; });
        // Shown as the percentage taken off the pace: a pace of 0.6 is listed as 40.
        noteEach("slow", [](auto& enemy) { return RoundToInt(100 * (1 - enemy.slowDownValue)); });
        note("frozen", enemies[0]->GetNode().At("Ice").IsActive());
        // A timed skill runs as a child of its carrier: "timed" when the soldier carries it,
        // "burning" when the target does.
        note("timed", soldier.GetNode().Find("TimedSkill") != nullptr);
        note("burning", enemies[0]->GetNode().Find("TimedSkill") != nullptr);
        // A set sorts the names and drops repeats, which keeps the text the same however many
        // copies a skill shows and in whatever order.
        std::set<std::string> effects;
        for (Node* node : Shown()) {
            if (!before.contains(node)) effects.insert(node->name);
        }
        changes.insert(changes.end(), effects.begin(), effects.end());

        // Sends all units back, as Outcome is called many times in one run and leftovers would be
        // reached by the next skill. Shown returns a copy, so resetting units can't upset the
        // loop.
        for (Node* node : Shown()) {
            if (auto* unit = node->Get<Zumblo::Soldier::CharaAttr>()) unit->ResetModel();
        }
        return fmt::format("{}", fmt::join(changes, ", "));
    }
};

TEST_F(SkillTest, EveryRoutineHasItsEffectAndOnlySomeDependOnChance) {
    // Values below 1 are mostly shares of the soldier's 61 health: 0.5 gives 30.5, listed as 30.
    // Menditto2 takes its share from the second effect, 0.25 * 61 = 15.25, so it adds 15 whatever
    // its value. Mia1 shows that 9.9 is cut to 9.
    const struct {
        SoldierSkillName name;
        float value;
        std::string outcome;
        // With a probability of 0, where that makes a difference.
        const char* unlucky = nullptr;
    } cases[] = {
        {Mia1, 9.9f, "add 9, AttackHit"},
        {Vacuna1, 9, "hurt 9 9 9 9, SkillBeam", ""},
        {Britany1, 2, "frozen 1, SkillFreeze"},
        {Burstein1, 9, "shield 9"},
        {Burstein2, 9, "add 9, mend 9"},
        {Hedwig1, 9, "shield 9"},
        {Hedwig2, 9, "hurt 9 9 9 9, SkillHedwig"},
        {Vegard1, 1, "hurt 61, Clash", ""},
        {Vegard2, 9, "hurt 9 9 9 9, slow 70 70 70 70, SkillVegard", ""},
        {Henley1, 9, "add 9, WaterHit"},
        {Pilger1, 9, "ally 9"},
        {Cwikla1, 0.5f, "hurt 30 30 30 30, SkillCwikla", ""},
        {Venita1, 9, "add 9, AddDamage"},
        {Venita2, 0.5f, "hurt 30 30 30 30, SkillVenita"},
        {Podell1, 9, ""},
        {Podell2, 1.5f, "crit 1.5, dodge 1", ""},
        {Gaubert1, 9, "timed 1"},
        {Gaubert2, 0.5f, "hurt 30 30 30 30, SkillGaubert"},
        {Valleri1, 9, "hurt 9 9 9 9, SkillValleri"},
        {Vontell1, 9, "add 9"},
        {Aminda1, 9, "castle 9, SkillHealth", ""},
        {Herrema1, 9, "hurt 9 9 9, SkillHerrema"},
        {Herrema2, 9, ""},
        {Mudads1, 9, "add 9, SkillMudads"},
        {Mudads2, 9, "castle 9, SkillHealth"},
        {Simson1, 9, "mend 9, dodge 1", "mend 9"},
        {Simson2, 9, "hurt 9 9 9 9, SkillSimson"},
        {Vellamo1, 9, "burning 1"},
        {Orman1, 9, "hurt 9 9 9 9, SkillOrman"},
        {Dorian1, 0.4f, "slow 40"},
        {Elara1, 9, "hurt 9 9 9, slow 25 25 25, SkillElara"},
        {Elara2, 9, "add 9, steal 0.25"},
        {Kieran1, 0.5f, "steal 0.25, burning 1"},
        {Kieran2, 9, "hurt 9 9 9 9, FlameFloor", ""},
        {Jodoc1, 0.5f, "shield 30"},
        // An enemy can't be pushed back from its first way point.
        {Jodoc2, 1, ""},
        {Demuynck1, 0.5f, "shield 30", ""},
        {Abrell1, 0.4f, "slow 40 40 40, SkillScopeSlowDown", ""},
        {Bracone1, 1, "dodge 1", ""},
        {Solanki1, 9, "hurt 9 9 9, SkillThunder", ""},
        {Menditto1, 0.5f, "steal 0.25, hurt 30 30 30, SkillMenditto"},
        {Menditto2, 9, "add 15"},
        {Dunno1, 9, "hurt 9 9 9, slow 25 25 25, SkillThunder", ""},
        {Dunno2, 9, "hurt 9 9 9, slow 25 25 25, SkillDunno"},
        {Cecilia1, 9, "boss 9, SkillThunder"},
        {Cecilia2, 9, "timed 1"},
    };
    // A skill name added to the enum without a row here stops the build.
    static_assert(std::extent_v<decltype(cases)> == kEnumCount<SoldierSkillName>);
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.name));
        EXPECT_EQ(Outcome(Skill(c.name, c.value)), c.outcome);
        // With no chance of success the outcome must be the listed one, or unchanged where the row
        // leaves it out, which shows that the routine doesn't depend on chance.
        EXPECT_EQ(Outcome(Skill(c.name, c.value, 3, 0)), c.unlucky ? c.unlucky : c.outcome);
    }
}

TEST_F(SkillTest, EveryShippedSkillFiresAndOnlyEqualRoutinesShareAnIcon) {
    std::map<const Sprite*, SoldierSkillName> owners;
    for (const auto& soldier : Soldier::SoldierData::Current().soldierList) {
        // A copy, as the probability is changed below and the shipped data must stay as it is.
        for (SoldierSkill skill : soldier.soldierSkills) {
            SCOPED_TRACE(EnumName(skill.skillName));
            EXPECT_LE(skill.skillUnlockLevel, 10);
            // The first skill with an icon becomes its owner. A later one with the same icon fails
            // to go in, which is allowed for Hedwig1 alone.
            EXPECT_TRUE(owners.emplace(skill.icon, skill.skillName).second || skill.skillName == Hedwig1);
            skill.probability = 1;
            // These two have an empty outcome in the table above as well.
            const bool isIdle = skill.skillName == Podell1 || skill.skillName == Herrema2;
            const std::string outcome = Outcome(skill);
            // Its push can't show in this scene, where the enemies stand at their first way point.
            if (skill.skillName != Jodoc2) {
                EXPECT_EQ(outcome.empty(), isIdle);
            }
        }
    }
}

TEST_F(SkillTest, ASoldierBringsTheSkillsOfItsLevel) {
    // One level below the second skill. The novice is placed before the level goes up and must
    // keep to the one skill it came with.
    Field(SoldierType::Burstein, 4);
    const SoldierCharacter& novice = PlaceSoldier(kOnTheRoad, 50);
    Field(SoldierType::Burstein, 5);
    const SoldierCharacter& veteran = PlaceSoldier(kOnTheRoad, 50);
    EXPECT_GT(novice.shieldValue, 0);
    EXPECT_EQ(novice.AddDamage, 0);
    EXPECT_GT(veteran.AddDamage, 0);
}

TEST_F(SkillTest, AFightFiresAttackThenHurtForASurvivorAndOnlyDeadForTheFallen) {
    SoldierCharacter& soldier = PlaceSoldier(kOnTheRoad, 50);
    // Both Venita1 skills set the added damage, Attack to 1 and Hurt to 2, so the last to fire can
    // be read off. Mudads2 heals the castle by 5 on Attack, which counts the attacks, and Jodoc2
    // pushes the enemy back on Dead.
    Teach(soldier, {Skill(Venita1, 2, 0, 1, SkillTriggerTime::Hurt), Skill(Venita1, 1), Skill(Mudads2, 5),
                    Skill(Jodoc2, 1, 0, 1, SkillTriggerTime::Dead)});
    Castle::Instance()->SetHealth(1);
    const EnemyCharacter& weak = PlaceEnemy(kOnTheRoad, 10);
    WaitUntil([&] { return weak.IsDead; });
    // 2 means that Hurt came after Attack; the other way round would leave 1.
    EXPECT_EQ(soldier.AddDamage, 2);
    EXPECT_EQ(Castle::Instance()->NowHealth(), 6);

    Wait(1);
    // An enemy can't be pushed back from its first way point, so this one starts elsewhere and is
    // moved onto the road a frame later.
    EnemyCharacter& strong = PlaceEnemy({4.5f, 20.3f}, kHealth);
    Frames();
    strong.GetNode().SetPosition(kOnTheRoad);
    WaitUntil([&] { return soldier.IsDead; });
    // Pushed back by the 1 of the Dead skill. The castle still has 1 + 5 = 6, so the soldier that
    // fell fired no Attack in this fight.
    EXPECT_NEAR(Distance(strong.GetNode().Position(), kOnTheRoad), 1, 0.01);
    EXPECT_EQ(Castle::Instance()->NowHealth(), 6);
}

TEST_F(SkillTest, ASoldierShotDownAfterItsFightLeavesTheUnitOfItsBeatenEnemyAlone) {
    SoldierCharacter& soldier = PlaceSoldier(kOnTheRoad, 50);
    Teach(soldier, {Skill(Britany1, 5, 0, 1, SkillTriggerTime::Dead)});
    EnemyCharacter& beaten = PlaceEnemy(kOnTheRoad, 10);
    WaitUntil([&] { return !beaten.GetNode().IsActive(); });
    EnemyCharacter& next = PlaceEnemy({-2.15f, 15}, kHealth);
    // The pool has to hand out the same object again, or the test would prove nothing: a target
    // the soldier still held would now be the new enemy.
    ASSERT_EQ(&next, &beaten);
    // Far more than its 50 health, so it dies outside a fight and fires its Dead skill with no
    // enemy of its own.
    soldier.Hurt(kHealth);
    EXPECT_TRUE(soldier.IsDead);
    EXPECT_FALSE(next.GetNode().At("Ice").IsActive());
}

TEST_F(SkillTest, ASoldierSpentOnTheBossStillStrikesAgainButStartsNoTimedSkill) {
    SoldierCharacter& soldier = PlaceCaster(30);
    auto& boss = PlaceBoss(EnemyType::Slime);
    const EnemyCharacter& enemy = PlaceEnemy({-2.15f, 12}, kHealth);
    Teach(soldier, {Skill(Vegard1, 1), Skill(Cecilia2, 9, 1)});
    soldier.AttackTarget = boss;
    soldier.AttackEvent();
    Wait(3);
    // 30 for the soldier's health in the attack and 30 more from Vegard1, which strikes with that
    // health times 1.
    EXPECT_EQ(boss.MaxHealth - boss.NowHealth, 60);
    // Cecilia2 would have hurt this enemy within the 3 s if it had started.
    EXPECT_EQ(enemy.NowHealth, kHealth);
}

TEST_F(SkillTest, ASoldierSpentOnTheBossAimsAtItAndNotBackDownTheRoad) {
    SoldierCharacter& soldier = PlaceCaster(30);
    soldier.speed = 2;
    soldier.GetNode().SetPosition({-2.15f, -3.8f});
    Wait(1);
    Teach(soldier, {Skill(Venita2, 1)});
    soldier.AttackTarget = PlaceBoss(EnemyType::Slime);
    soldier.AttackEvent();
    // The wave must lie further up than the soldier, on the boss's side, although a soldier on the
    // road could also be facing down it.
    EXPECT_GT(Main::MainManager::Instance()->ResourceParent->At("SkillVenita").Position().y,
              soldier.GetNode().Position().y);
}

TEST_F(SkillTest, AFailedRoutineEndsTheRelease) {
    SoldierCharacter& soldier = PlaceCaster(50);
    // Dorian1 slows the attack target, and this soldier has none. That is an ordinary case, so the
    // release ends without reporting a problem.
    Teach(soldier, {Skill(Dorian1, 0.5f), Skill(Burstein1, 9)}).ReleaseSkill(SkillTriggerTime::Attack);
    EXPECT_EQ(TakeProblems(), "");

    SoldierSkill lacking = Skill(Menditto2, 1);
    // Menditto2 reads the second effect, so without it the routine fails and has to be reported by
    // name.
    lacking.effects.pop_back();
    Teach(soldier, {lacking, Skill(Burstein1, 9)}).ReleaseSkill(SkillTriggerTime::Attack);
    EXPECT_NE(TakeProblems().find("Menditto2"), std::string::npos);
    // Covers both releases: Burstein1 came second in each and would have left a shield of 9.
    EXPECT_EQ(soldier.shieldValue, 0);
}

TEST_F(SkillTest, TimedSkillsRunSideBySideAndEndWithTheirCarriers) {
    SoldierCharacter& soldier = PlaceCaster(100);
    EnemyCharacter& enemy = PlaceEnemy({-2.15f, 12}, kHealth);
    soldier.AttackTarget = enemy;
    // Leaves room for the healing: 1 + 3 * 5 = 16 after three seconds' worth.
    soldier.NowHealth = 1;
    Cast(soldier, Skill(Gaubert1, 5, 3));
    Cast(soldier, Skill(Vellamo1, 10, 5));
    Cast(soldier, Skill(Vellamo1, 1, 1));
    Wait(9);
    EXPECT_EQ(soldier.NowHealth, 16);
    // Three hurts of 10 and one of 1, so the weaker burn runs beside the stronger and neither
    // replaces it nor gets lost.
    EXPECT_EQ(kHealth - enemy.NowHealth, 31);

    enemy.NowHealth = kHealth;
    Cast(soldier, Skill(Cecilia2, 7, 2));
    Wait(4);
    // Two hurts of 7 for a time of 2.
    EXPECT_EQ(kHealth - enemy.NowHealth, 14);

    // The same two units come back from their pools at once.
    Cast(soldier, Skill(Vellamo1, 10, 5));
    enemy.ResetModel();
    soldier.ResetModel();
    // The timed skills were cut off by the resets, and the same objects now serve as new units.
    // Waiting longer than the burn's 5 s shows that nothing of it carries over.
    ASSERT_EQ(&PlaceEnemy({-2.15f, 12}, kHealth), &enemy);
    ASSERT_EQ(&PlaceCaster(100), &soldier);
    soldier.NowHealth = 1;
    Wait(6);
    EXPECT_EQ(std::pair(soldier.NowHealth, enemy.NowHealth), std::pair(1, kHealth));
}

TEST_F(SkillTest, TheFlameFloorHurtsUntilItGoesOut) {
    SoldierCharacter& soldier = PlaceCaster(100);
    const EnemyCharacter& enemy = PlaceEnemy(kOnTheRoad, kHealth);
    // Each floor hurts four times for 10. The second must add just 40 again, so the first has
    // stopped and a floor used anew runs its full course.
    for (const int lost : {40, 80}) {
        Cast(soldier, Skill(Kieran2, 10, 1));
        Wait(8);
        EXPECT_EQ(kHealth - enemy.NowHealth, lost);
    }
}

TEST_F(SkillTest, AnAimedEffectGoesAheadAndTurnsWithTheRoad) {
    // The soldier's way point is the foot of the left road.
    constexpr Vec2 kFoot{-2.15f, -3.85f};
    const struct {
        Vec2 heading;
        Vec2 offset;
    } cases[] = {{{0, 1}, {0, 2}}, {{0, -1}, {0, -1.5f}}, {{-1, 0}, {-1.5f, 0.5f}}, {{1, 0}, {1.5f, 0.5f}}};
    SoldierCharacter& soldier = PlaceCaster(100);
    for (const auto& c : cases) {
        // One step short of the way point, against the heading, so the soldier looks along the
        // heading: for {0, 1} it stands at y -4.85 and its wave at -2.85.
        soldier.GetNode().SetPosition(kFoot - c.heading);
        Cast(soldier, Skill(Venita2, 1));
        const Node& wave = Main::MainManager::Instance()->ResourceParent->At("SkillVenita");
        EXPECT_NEAR(Distance(wave.Position(), kFoot - c.heading + c.offset), 0, 0.01);
        // The effect's own x axis points where the soldier is going, so it is turned with the
        // road.
        EXPECT_NEAR(Distance(wave.Transform().xAxis, c.heading), 0, 0.01);
        // A meteor comes from behind the soldier, and down from the sky on every road.
        Cast(soldier, Skill(Elara1, 1));
        const Node& meteor = Main::MainManager::Instance()->ResourceParent->At("SkillElara");
        // The meteor is mirrored when the soldier heads left, but not turned: up, down and right
        // all leave its x axis at {1, 0}.
        EXPECT_NEAR(Distance(meteor.Transform().xAxis, {c.heading.x < 0 ? -1.0f : 1.0f, 0}), 0, 0.01);
        Wait(2);
    }
}

}  // namespace
