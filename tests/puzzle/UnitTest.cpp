/*
 * Checks how soldiers, enemies and the castle trade health in a running level, and how talents
 * change that. Tests put units at chosen places, then let game time run until a condition holds or
 * a set time has passed. Drop sends a soldier through its fall, and it counts as in battle only
 * after landing. Talent values are written straight into the shared dictionary, before the call
 * that should use them.
 */
#include "engine/widgets/Label.h"
#include "engine/world/Collider.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/talents/TalentManager.h"
#include "puzzle/units/Exchange.h"
#include "soldiers/SoldierManager.h"
#include "support/BattleTest.h"

namespace {

using namespace Engine;
using GameData::MapItem;
using Zumblo::Talent::TalentType;

class UnitTest : public BattleTest {
protected:
    // Asks the board's manager, not the SoldierManager that spawns soldiers, so a soldier still
    // falling isn't counted.
    static size_t InBattle() { return Zumblo::ZumbloManager::Instance()->SoldierCharacters().size(); }
    // The reference lets a test set a value without picking the talent. Anything already worked
    // out from the old value needs its own refresh, such as UpdateSpeedMul for enemies.
    static float& Talent(TalentType type) {
        return Zumblo::Talent::TalentManager::Instance()->TalentDictionary[type];
    }
    static SoldierCharacter& Drop(float x) {
        return Soldier::SoldierManager::Instance()->SpawnSoldier({x, 0});
    }
    std::string LabelOf(const Component& unit) { return unit.GetNode().At<Label>("Canvas/HP").Text(); }
};

// When neither scaled blow would kill, the blow against the weaker side is raised to its full
// health. Soldier 40 and enemy 30, both at 0.5, would deal 20 and 15, so the enemy's 20 becomes
// 30. Two equal sides of 40 both take 40.
TEST(ExchangeTest, AtLeastOneBlowIsDeadly) {
    const struct {
        int soldier;
        float soldierMultiple;
        int enemy;
        float enemyMultiple;
        // Halves go to the even number: 25 * 0.5 = 12.5 gives 12, and 5 * 1.5 = 7.5 gives 8.
        int toEnemy, toSoldier;
    } cases[] = {
        {30, 1, 50, 1, 30, 50},       {50, 1, 30, 1, 50, 30},       {25, 0.5f, 5, 1.5f, 12, 8},
        {40, 0.5f, 30, 0.5f, 30, 15}, {30, 0.5f, 40, 0.5f, 15, 30}, {40, 0.5f, 40, 0.5f, 40, 40},
    };
    for (const auto& c : cases) {
        const auto blows =
            Zumblo::Soldier::Exchange::Between(c.soldier, c.soldierMultiple, c.enemy, c.enemyMultiple);
        EXPECT_EQ(std::pair(blows.toEnemy, blows.toSoldier), std::pair(c.toEnemy, c.toSoldier))
            << c.soldier << " against " << c.enemy;
    }
}

TEST_F(UnitTest, SoldierLandsWithItsLevelsHealthAndTheTalentsBonus) {
    StartQuietRun();
    auto& soldiers = *Soldier::SoldierManager::Instance();
    const auto& rita = *soldiers.GetSoldierBaseData(SoldierType::Rita);
    soldiers.battleList = {{SoldierType::Rita, rita.GetPrefab()}};
    soldiers.GetSoldierUpgradeData(SoldierType::Rita).level = 4;
    Talent(TalentType::AttackPowerIncreased) = 0.001f;
    Do("sounds");
    SoldierCharacter& soldier = Drop(2);
    Drop(3);
    Wait(1.1);
    // Even a bonus of a thousandth must add one whole point of health.
    EXPECT_EQ(LabelOf(soldier), std::to_string(rita.NowMaxHealth(4) + 1));
    EXPECT_EQ(InBattle(), 2u);
    // Two soldiers have landed, but the sound is listed once.
    EXPECT_EQ(Do("sounds"), R"(["SoldierDown"])");
}

TEST_F(UnitTest, StrongerSoldierWalksOnAndTheNextEnemyKillsIt) {
    StartQuietRun();
    SoldierCharacter& soldier = PlaceSoldier({0, -3.85f}, 50);
    EnemyCharacter& weak = PlaceEnemy({-2.15f, 0}, 30);
    EnemyCharacter& strong = PlaceEnemy({-2.15f, 5}, 45);
    soldier.speed = 2;
    WaitUntil([&] { return weak.IsDead; });
    // A fight costs each side the other's health: 50 - 30 leaves 20 here, and those 20 later bring
    // the strong enemy from 45 to 25.
    EXPECT_EQ(soldier.NowHealth, 20);
    EXPECT_EQ(Game().DefeatCount, 1);
    EXPECT_EQ(Game().NowZumbloExp(), 1);

    WaitUntil([&] { return soldier.IsDead; });
    EXPECT_EQ(LabelOf(strong), "25");
    EXPECT_TRUE(strong.GetNode().At("Element").IsActive());
    EXPECT_EQ(InBattle(), 0u);
    // The dead leave the battle list at once, but their nodes are switched off later.
    Wait(1.1);
    EXPECT_FALSE(soldier.GetNode().IsActive());
    EXPECT_FALSE(weak.GetNode().IsActive());
}

TEST_F(UnitTest, SkillBonusesShapeTheHitsTakenAndDealt) {
    StartQuietRun();
    SoldierCharacter& soldier = PlaceSoldier(kOnTheRoad, 100);
    soldier.SetShieldValue(9);
    soldier.Hurt(4);
    EXPECT_EQ(LabelOf(soldier), "100(5)");
    // The 5 points of shield left are used up first, so only 3 of the 8 reach the health.
    soldier.Hurt(8);
    EXPECT_EQ(LabelOf(soldier), "97");
    soldier.healingValue = 2;
    // Healing gives back 2 of the 19: 97 - 19 + 2 = 80.
    soldier.Hurt(19);
    EXPECT_EQ(soldier.NowHealth, 80);
    soldier.DodgeValue = 1;
    soldier.Hurt(50);
    EXPECT_EQ(soldier.NowHealth, 80);

    EnemyCharacter& enemy = PlaceEnemy({-2.15f, 15}, 1000);
    soldier.AttackTarget = enemy;
    soldier.AddDamage = 7;
    soldier.AttackTargetDamage();
    // A soldier hits with its current health, here 80 + 7, and attacking through this call costs
    // it none.
    EXPECT_EQ(enemy.NowHealth, 1000 - 87);
    soldier.CritDamage = 1.5f;
    soldier.SuckBloodValue = 0.1f;
    soldier.AttackTargetDamage();
    // The critical hit is 80 * 1.5 = 120, without the 7 of AddDamage. The soldier gains 8 from it,
    // not a tenth of the 120 dealt.
    EXPECT_EQ(enemy.NowHealth, 1000 - 87 - 120);
    EXPECT_EQ(soldier.NowHealth, 88);
}

TEST_F(UnitTest, SoldiersOfEveryLayoutReachThePortalAndLeaveTheBattleList) {
    for (const MapItem map : {MapItem::Map1, MapItem::Map2, MapItem::Map3}) {
        StartQuietRun(map);
        const int full = Level().Portal->NowHealth();
        SoldierCharacter& left = Drop(0);
        SoldierCharacter& right = Drop(9);
        Wait(1.1);
        // Read after the landing, which sets the health, and before the portal is reached, because
        // this sum is exactly what the portal must lose.
        const int blows = left.NowHealth + right.NowHealth;
        WaitUntil([] { return InBattle() == 0; });
        Wait(0.3);
        EXPECT_EQ(Level().Portal->NowHealth(), full - blows) << EnumName(map);
        Do("quit");
    }
}

TEST_F(UnitTest, TeleporterPutsASoldierOnItsNextWayPoint) {
    StartQuietRun();
    SoldierCharacter& soldier = PlaceSoldier({2, -3.85f}, 10);
    Node& pad = Level().GetNode().AddChild("Pad");
    pad.tag = "Teleportation";
    pad.SetPosition({0, -3.5f});
    pad.Add<Collider>();
    soldier.speed = 2;
    // At speed 2 the soldier walks at most 4 units in this time, so only the teleporter can bring
    // it from -3.85 to above 20.
    EXPECT_LT(WaitUntil([&] { return soldier.GetNode().Position().y > 20; }), 2);
    Wait(0.5);
    EXPECT_EQ(soldier.GetNextPositionDirection(), Direction::Right);
}

TEST_F(UnitTest, SoldierThatLandsWhileTheRunIsStoppedJoinsOnTheRevive) {
    StartQuietRun();
    SoldierCharacter& soldier = Drop(0);
    Game().ExitGame();
    // Long enough for the fall to end while the run is stopped, so the soldier has to wait for the
    // revive to join.
    Wait(2);
    EXPECT_EQ(InBattle(), 0u);
    Game().Revive();
    Wait(0.5);
    EXPECT_EQ(InBattle(), 1u);
    EXPECT_GT(soldier.NowHealth, 0);
    EXPECT_LT(soldier.GetNode().Position().x, -0.5f);
}

TEST_F(UnitTest, SoldierRemovedInMidDropNeverJoins) {
    StartQuietRun();
    Drop(0).ResetModel();
    Wait(2);
    EXPECT_EQ(InBattle(), 0u);
}

TEST_F(UnitTest, EnemiesAreSlowedAndFrozenButNotTheBoss) {
    StartQuietRun();
    auto& enemies = *Zumblo::Enemy::EnemyManager::Instance();
    EnemyCharacter& enemy = PlaceEnemy(kOnTheRoad, 10);
    auto& boss = PlaceBoss(EnemyType::Yeti);
    Talent(TalentType::EnemySlowly) = 0.2f;
    // Changes the speed of enemies already on the road, while the boss keeps its own.
    enemies.UpdateSpeedMul();
    EXPECT_FLOAT_EQ(enemy.speed, 0.544f);
    EXPECT_FLOAT_EQ(boss.speed, 0.4f);

    enemy.SlowDown(0.5f, 1);
    enemy.SlowDown(0.5f, 2);
    // Two slowdowns of a half would multiply to 0.25, but the value stops at 0.3. The effect stays
    // until the longer one, of 2 seconds, has ended.
    EXPECT_FLOAT_EQ(enemy.slowDownValue, 0.3f);
    EXPECT_TRUE(enemy.GetNode().Find("SlowDownEffect"));
    Wait(2.1);
    EXPECT_FLOAT_EQ(enemy.slowDownValue, 1);
    EXPECT_FALSE(enemy.GetNode().Find("SlowDownEffect"));

    const Vec2 enemyPlace = enemy.GetNode().Position();
    const Vec2 bossPlace = boss.GetNode().Position();
    enemies.FreezeAllEnemies(3);
    EXPECT_NEAR(WaitUntil([&] { return enemy.GetNode().Position() != enemyPlace; }), 3, 0.1);
    // The boss walks on through the freeze: 0.4 * 3 seconds = 1.2.
    EXPECT_NEAR(Distance(boss.GetNode().Position(), bossPlace), 1.2, 0.1);
}

TEST_F(UnitTest, EnemiesSpendTheirHealthOnTheCastle) {
    StartQuietRun();
    Castle& castle = *Level().Castle;
    PlaceEnemy(castle.GetNode().Position(), 35);
    Frames(2);
    EXPECT_EQ(castle.NowHealth(), castle.MaxHealth() - 35);
    EXPECT_EQ(Game().DefeatCount, 1);
    // This enemy has 35 more health than the castle has left, and the castle's health must stop at
    // 0.
    PlaceEnemy(castle.GetNode().Position(), castle.MaxHealth());
    Frames(2);
    EXPECT_EQ(castle.NowHealth(), 0);
    EXPECT_FALSE(IsGoing());
}

TEST_F(UnitTest, CastleHealsAndSendsSupportByItsTalents) {
    StartQuietRun();
    Castle& castle = *Level().Castle;
    const int max = castle.MaxHealth() + 50;
    castle.SetHealth(20);
    castle.UpdateMaxHealth(50);
    Talent(TalentType::RestoreByPass) = 0.25f;
    castle.RestoreByLevelUp();
    castle.RestoreByPass();
    // Raising the maximum by 50 also raises the health from 20 to 70. RestoreByLevelUp adds
    // nothing, as its talent isn't set, and RestoreByPass adds a quarter of the new maximum.
    EXPECT_EQ(castle.NowHealth(), 70 + max / 4);

    Talent(TalentType::BattleSupport) = 3;
    castle.BeginSupport();
    WaitUntil([] { return InBattle() == 1; });
    // Timed from one landing to the next, so the length of the fall cancels out.
    EXPECT_NEAR(WaitUntil([] { return InBattle() == 2; }), 8, 0.2);
}

}  // namespace
