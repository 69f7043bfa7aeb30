/*
 * Fights the base's line of enemies with blows dealt by the test itself, and follows the money,
 * fragments, saved progress and labels that result. The usual path is LaunchAndEnter(), then
 * Kill() for common enemies and CallBoss() for a boss, with waits long enough for deaths and
 * payments to play out. Amounts build on an income of 75 at level 1 of the first map, which grows
 * by half with each level.
 */
#include "base/BaseWorldTest.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/base/Enum.h"
#include "engine/motion/Animator.h"
#include "engine/render/Rig.h"

namespace {

using namespace Engine;
using EnemyLineTest = BaseWorldTest;

// Stands in for a soldier and only records the blows it is dealt, so it never dies during a test.
struct Dummy : Factory::Character::DefaultCharacter {
    using DefaultCharacter::Hurt;
    void Hurt(int damage, bool) override { blows.push_back(damage); }
    std::vector<int> blows;
};

TEST_F(EnemyLineTest, HealthAndIncomeGrowWithLevelAndMap) {
    SaveProgress(3, 3);
    LaunchAndEnter();
    // Two levels up, 75 * 1.5 * 1.5 = 168.75, and the third map multiplies that by 6, giving
    // 1,012.5.
    EXPECT_EQ(Income(), 168.75 * 6);
    EXPECT_EQ(Text(Line("EnemyHealthBar/Text")), "2,700");
    // The second argument doubles the blow: 100 takes 200 off the 2,700.
    Enemies().CurrentEnemy->Hurt(BigDecimal(100), true);
    EXPECT_EQ(Text(Line("EnemyHealthBar/Text")), "2,500");
    CallBoss();
    // A boss has 5 times the health of a common enemy here and pays 8 times its income: 1,012.5 *
    // 8 = 8,100.
    EXPECT_EQ(Text(Line("BossHealthBar/Text")), "13,500");
    EXPECT_EQ(Text(Line("bossRewardText")), "8,100");
}

TEST_F(EnemyLineTest, KillsPayAndDropFragmentsUpToTheLimitsOfLevelAndStore) {
    Do("set int FactoryNormalFragment 95");
    LaunchAndEnter();
    for (int kill = 1; kill <= 11; ++kill) {
        const double before = Money();
        const EnemyType beaten = Enemies().CurrentEnemy->Type();
        // Checked before the blow, so the button must appear once three enemies are beaten.
        EXPECT_EQ(Shown(Line("battleBossBtn")), kill > 3);
        Kill();
        EXPECT_NEAR(Money() - before, 45, 30);
        EXPECT_NE(Enemies().CurrentEnemy->Type(), beaten);
        if (kill > 1) continue;
        // The store was saved at 95 and stops at 100. Once it is emptied, the ten kills that
        // follow bring only 90, because the level's own limit is reached by then.
        EXPECT_EQ(Get("FactoryNormalFragment"), "100");
        Tap(Line("normalFragment"));
        EXPECT_EQ(Get("FactoryNormalFragment"), "0");
        Wait(2);
        Tap("GetAssetAnim.closeBtn");
        Wait(1);
    }
    EXPECT_EQ(Get("FactoryNormalFragment"), "90");
    EXPECT_TRUE(Shown(Line("levelRewardMaxTip")));

    Tap(Line("advancedFragment"));
    EXPECT_TRUE(Shown(Line("levelRewardDetail")));
}

TEST_F(EnemyLineTest, AWonBossPaysAtTheNewLevelAndTheNextComesByItself) {
    LaunchAndEnter();
    CallBoss();
    const double before = Money();
    Kill();
    // The reward is not paid at the moment of death but shortly after, so the 0.6 seconds within
    // Kill() are too short to see it.
    EXPECT_EQ(Money(), before);
    Wait(1.5);
    // The level has already risen when the reward is reckoned: 75 * 1.5 * 8 = 900, where level 1
    // would give 600.
    EXPECT_NEAR(Money() - before, 900, 1e-6);
    EXPECT_EQ(Get("FactoryMap"), R"({"curMap":1,"curLevel":2,"isDone":false})");
    EXPECT_EQ(Get("FactoryAdvancedFragment"), "20");
    EXPECT_EQ(Get("LevelNormalRewardNum"), "0");
    EXPECT_EQ(Text(Line("EnemyHealthBar/Text")), "300");

    Kill(3);
    EXPECT_TRUE(Enemies().CurrentEnemy->IsBoss());
    EXPECT_FALSE(Shown(Line("battleBossBtn")));
}

TEST_F(EnemyLineTest, AWonBossIsPaidOnceHoweverSoonTheLaunchEnds) {
    LaunchAndEnter();
    double bossIncome = 600;
    // The moments lie on both sides of the payment, so the game is ended both before and after it.
    // Each win raises the level, so the rewards are 900, 1,350, 2,025 and 3,037.5.
    for (const double secondsLeft : {0.0, 1.0, 1.95, 2.5}) {
        SCOPED_TRACE(secondsLeft);
        CallBoss();
        const double before = Money();
        Enemies().CurrentEnemy->Hurt(BigDecimal("1" + std::string(20, '0')), false);
        Frames(1);
        Wait(secondsLeft);
        bossIncome *= 1.5;
        for (const char* launch : {"the next launch pays", "and the one after pays nothing"}) {
            // Without the offline revenue, which would greet the player first.
            Do("quit\nunset Map1/OfflineTime\nlaunch");
            EXPECT_NEAR(Money() - before, bossIncome, 1e-6) << launch;
        }
        // A launch builds the base anew, so the barracks must be switched off again before the
        // next round.
        Base().CurrentMap->At("Barracks").SetActive(false);
        Enter();
    }
}

TEST_F(EnemyLineTest, ABossThatOutlastsItsTimeLeavesAllAsItWas) {
    LaunchAndEnter();
    CallBoss();
    Wait(19.5);
    EXPECT_EQ(Text(Line("bossTab/Time")), "00:01");
    Wait(1.5);
    EXPECT_FALSE(Enemies().CurrentEnemy->IsBoss());
    EXPECT_EQ(Get("FactoryMap"), "null");
    EXPECT_EQ(Income(), 75);

    Tap(Line("battleBossFail/Content/OkBtn"));
    Wait(0.5);
    // After a lost battle three kills only bring the button back; the boss doesn't come by itself
    // as it does after a win.
    Kill(3);
    EXPECT_FALSE(Enemies().CurrentEnemy->IsBoss());
    EXPECT_TRUE(Shown(Line("battleBossBtn")));
}

TEST_F(EnemyLineTest, AFinishedMapRefusesTheBossButton) {
    SaveProgress(1, 10, true);
    LaunchAndEnter();
    CallBoss();
    EXPECT_FALSE(Enemies().CurrentEnemy->IsBoss());
    EXPECT_TRUE(LooksDimmed(Line("battleBossBtn")));
    EXPECT_EQ(Text("MenuManager.AssetAnimParent/ProhibitTip"), "Every boss of this area is beaten!");
    // Nor does it beckon.
    Engine::Node& face = At(Line("battleBossBtn/Face"));
    for (int frame = 0; frame < 30; ++frame) {
        Wait(1.0 / 60);
        ASSERT_EQ(face.Scale(), Engine::Vec2(1, 1)) << frame;
    }
}

TEST_F(EnemyLineTest, EachSoldierIsHitOnceEveryThreeSeconds) {
    LaunchAndEnter();
    Dummy soldier;
    Enemies().AddSoldier(soldier);
    // Added twice on purpose: nine seconds must still bring three blows and not six.
    Enemies().AddSoldier(soldier);
    Wait(9);
    ASSERT_EQ(soldier.blows.size(), 3u);
    // A common blow lies between 10 and 19, a boss's between 20 and 29. Emptying the record here
    // and reading only the last blow below keeps the two apart.
    for (const int blow : std::exchange(soldier.blows, {})) EXPECT_NEAR(blow, 14.5, 4.5);

    CallBoss();
    Wait(0.5);
    EXPECT_NEAR(soldier.blows.back(), 24.5, 4.5);
    // The manager still refers to this local object, so it has to be taken out before the test
    // ends.
    Enemies().RemoveSoldier(soldier);
    EXPECT_FALSE(Enemies().EnemyIsAttack());
}

TEST_F(EnemyLineTest, AModelThatTheOtherBattleLeftFrozenStillDies) {
    LaunchAndEnter();
    const std::string boss = "StoneGolem";
    // Leaves a model in the pool in the state that a frozen enemy would have: animator off, tinted
    // blue, inactive. The pool's name must be the one the boss uses, or a fresh model would be
    // spawned; the check on the parent below proves that this one was taken.
    Node& model = ObjectPool::Instance().Spawn("Enemy" + boss, Manager::ResourceManager::GetEnemyModel(boss),
                                               *Base().ResourceParent);
    model.At<Animator>("Model").SetEnabled(false);
    model.At<Rig>("Model/Body").color = {0, 0, 1};
    model.SetActive(false);

    CallBoss();
    ASSERT_EQ(model.Parent(), &Enemies().CurrentEnemy->GetNode());
    EXPECT_EQ(model.At<Rig>("Model/Body").color, kWhite);
    Kill();
    Wait(1);
    // The model leaves the scene only if its death plays to the end, which needs the animator
    // running again.
    EXPECT_FALSE(model.IsActive());
}

}  // namespace
