/*
 * Plays levels from start to victory and checks wave timing, enemy health, the conditions for
 * winning and the checkpoint kept under TempMapLevel. Waves are won without a fight, by telling
 * the level that its enemies are gone, while boss and portal are brought down through Hurt. Tests
 * of the checkpoint change the run, let it be saved, enter the level again and compare. Others
 * leave a run stopped, restarted or closed and check what carries over.
 */
#include <fmt/core.h>

#include "engine/platform/Time.h"
#include "engine/scene/Template.h"
#include "puzzle/board/PoolManager.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/Bullet.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/talents/TalentManager.h"
#include "support/BattleTest.h"

namespace {

using namespace Engine;
using GameData::MapItem;
using Zumblo::ZumbloManager;
using Zumblo::Talent::TalentManager;
using Zumblo::Talent::TalentType;

class LevelTest : public BattleTest {
protected:
    static const Zumblo::Level::MapLeveConfig& Config() {
        return Map::MapManager::Instance()->MapInfo().mapConfig;
    }
    // Looks the boss up anew at each call, so it also works after a restart has replaced it. Only
    // for levels with a boss: at(0) throws if none is tagged.
    static Zumblo::Enemy::Boss& Boss() { return Tagged("Boss").at(0)->Require<Zumblo::Enemy::Boss>(); }
    static size_t Cells() { return ZumbloManager::Instance()->GetAllBlockPos().size(); }

    // The first level of the first map that has a boss.
    static constexpr int kBossLevel = 4;

    // Answers how many enemies that took.
    static int WinWave() {
        // The call that changes NowWave is counted too, so a wave of ten answers 10. The limit of
        // 100 ends the loop should the wave number stay as it is.
        int count = 0;
        for (const int wave = Level().NowWave; Level().NowWave == wave && count < 100; ++count)
            Level().ReduceEnemyCount();
        return count;
    }
    static void WinAllWaves() {
        // The rounds are counted from the current wave and NowWave is not read again, so this also
        // finishes a run that has some waves behind it.
        for (int wave = Level().NowWave; wave < Level().MaxWave; ++wave) WinWave();
    }
    // Launches again and enters the same level, with the opening done.
    void Continue(int level) {
        // A test may have quit already to read its save, so only a running session is closed.
        if (driver.session.IsRunning()) Do("quit");
        StartRun(MapItem::Map1, level);
        Wait(2);
    }
    // A run that was lost or left has stopped too; only the stored clearance tells a victory from
    // these.
    bool HasWon() { return !IsGoing() && Get("ClearanceMapInfo") != "null"; }
};

TEST_F(LevelTest, WavesGrowAndEachBeginsAfterSevenSeconds) {
    // Saved before the run starts, so that the run begins with it.
    Do("set float ReduceDifficulty 0.5");
    StartRun(MapItem::Map1, 2);
    const int base = Config().defaultHealth + 2 * Config().levelGrowHealth;
    EXPECT_NEAR(WaitUntil([] { return !Tagged("Enemy").empty(); }), 7, 0.05);
    // Multiplied before dividing, to keep whole numbers. With a base of 100 the first wave has 80
    // health and the second, checked below, 84.
    EXPECT_EQ(Tagged("Enemy")[0]->Require<EnemyCharacter>().NowHealth, base * 8 / 10);
    EXPECT_GT(Cells(), 0u);

    // The wave ends between two of its spawns, whose rhythm must not carry over.
    Wait(1);
    // Sets aside the sounds so far, so that the next reading holds only those of the wave's end.
    Do("sounds");
    EXPECT_EQ(WinWave(), 10);
    EXPECT_EQ(Do("sounds").find("\"Tip\""), std::string::npos) << "the toast of the next wave is silent";
    // WinWave leaves the enemies' nodes standing: one is the first wave's, and the second to
    // appear opens the new wave, again seven seconds on.
    EXPECT_NEAR(WaitUntil([] { return Tagged("Enemy").size() == 2; }), 7, 0.05);
    EXPECT_EQ(Level().EnemyMaxHealth, base * 84 / 100);
    EXPECT_EQ(WinWave(), 20);

    WinAllWaves();
    EXPECT_TRUE(HasWon());
    // The key ends in the map's name and the level's index, Map1 and 2.
    EXPECT_EQ(Get("MapLevelHighestMap12"), std::to_string(Level().MaxWave));
    EXPECT_EQ(Get("TempMapLevel"), "null");
}

TEST_F(LevelTest, DifficultyEasesToAFloorAndABetterRecordStays) {
    Do("set int MapLevelHighestMap10 6");
    StartRun();
    // Each failure takes off a tenth until 0.8; the third leaves it there. A success, below, puts
    // it back to 1.
    for (const float factor : {0.9f, 0.8f, 0.8f}) {
        Level().ReduceDifficultyValue(false);
        EXPECT_NEAR(std::stof(Get("ReduceDifficulty")), factor, 1e-5);
    }
    Level().ReduceDifficultyValue(true);
    EXPECT_EQ(std::stof(Get("ReduceDifficulty")), 1);
    WinAllWaves();
    // The 6 stored before the run must not be replaced by what this run reached.
    EXPECT_EQ(Get("MapLevelHighestMap10"), "6");
}

TEST_F(LevelTest, BossLevelIsWonByTheLastWaveAndTheBossInEitherOrder) {
    StartRun(MapItem::Map1, kBossLevel);
    EXPECT_EQ(Boss().NowHealth, Level().EnemyMaxHealth * 12);
    Boss().Hurt(Boss().NowHealth);
    EXPECT_TRUE(IsGoing());
    WinAllWaves();
    EXPECT_TRUE(HasWon());

    Continue(kBossLevel);
    WinAllWaves();
    // Gives a victory that came too early the time to show.
    Wait(1);
    EXPECT_TRUE(IsGoing());
    Boss().Hurt(Boss().NowHealth);
    EXPECT_FALSE(IsGoing());
}

TEST_F(LevelTest, PortalFallsWhenTheLastHitCompletes) {
    StartQuietRun();
    Portal& portal = *Level().Portal;
    portal.SetHealth(120);
    // The blows add up to 150 against a health of 120, so only the third is deadly: 80 and 30 are
    // left after the first two. Even then the run goes on for 0.15 seconds and is won within the
    // next 0.1, once the hit has played out.
    for (const int blow : {40, 50, 60}) {
        portal.Hurt(blow);
        Wait(0.15);
        EXPECT_TRUE(IsGoing());
    }
    Wait(0.1);
    EXPECT_TRUE(HasWon());
    EXPECT_EQ(portal.GetNode().At("Canvas/HP").Scale().x, 1);
}

TEST_F(LevelTest, VictoryEarnedWhileStoppedCountsAfterTheReviveAndWritesNoCheckpoint) {
    StartQuietRun();
    // Stops the run, so the waves won next neither write a checkpoint nor count as a victory until
    // Revive.
    Game().ExitGame();
    WinAllWaves();
    Wait(1);
    EXPECT_EQ(Get("TempMapLevel"), "null");
    EXPECT_FALSE(HasWon());
    Game().Revive();
    Frames();
    EXPECT_TRUE(HasWon());
}

TEST_F(LevelTest, ContinuedRunIsTheRunAsSaved) {
    StartRun(MapItem::Map1, kBossLevel);
    Wait(2);
    // Every talent of the pool, so also the first, the tenth, the board clear and the castle's raise.
    const auto& pool = Zumblo::Talent::TalentPool::Shipped().talentList;
    for (int pick = 0; pick < std::ssize(pool); ++pick) TalentManager::Instance()->LevelUpByType(pick);
    const std::vector<int> picks = TalentManager::Instance()->CurrentSelectTalents;
    ZumbloManager::Instance()->SpawnBlock({3, 5, true, {3, 5}});
    const int raised = Level().Castle->MaxHealth();
    // Leaves room for the health set next, raised - 1, to be above the unraised maximum. With a
    // maximum of 100 the raised one is at least 102 and the health 101, so a restore that capped
    // it at 100 would show.
    ASSERT_GT(raised, Config().castleMaxHealth + 1);
    Level().Castle->SetHealth(raised - 1);
    Level().Portal->SetHealth(77);
    Boss().Hurt(Boss().NowHealth - 40);
    Game().SetZumbloLevel(3, 7);
    // Winning a wave is what writes the checkpoint, so all changes to be saved come before it.
    WinWave();
    Do("quit");
    const std::string saved = Get("TempMapLevel");

    Continue(kBossLevel);
    EXPECT_EQ(Level().NowWave, 1);
    EXPECT_EQ(Level().Castle->MaxHealth(), raised);
    EXPECT_EQ(TalentManager::Instance()->CurrentSelectTalents, picks);
    EXPECT_EQ(Boss().NowHealth, 40);
    // The old checkpoint is deleted first, so the text compared below must have been written by
    // the continued run. Equal text also covers what has no check of its own here, such as the
    // level set to 3 and 7.
    Map::MapManager::Instance()->DeleteTempInfo();
    Level().SaveTempMapData();
    EXPECT_EQ(Get("TempMapLevel"), saved);
}

TEST_F(LevelTest, ARunThatTheGameIsClosedInIsOfferedToContinue) {
    StartRun(MapItem::Map1, 2);
    Wait(2);
    Level().Castle->SetHealth(123);
    const size_t cells = Cells();
    ASSERT_GT(cells, 0u);
    EXPECT_EQ(Get("TempMapLevel"), "null") << "no wave is won yet";

    // No checkpoint exists up to here, so the one offered next comes from closing the game.
    Relaunch();
    Tap("MainManager.startBtn");
    Wait(0.8);
    Tap("MainManager.continueBtn");
    WaitUntil(IsGoing);
    Wait(2);
    EXPECT_EQ(Level().NowWave, 0);
    EXPECT_EQ(Level().Castle->NowHealth(), 123);
    EXPECT_EQ(Cells(), cells);

    // Closing the game from the home screen leaves nothing to continue.
    Game().GameOver(true);
    Wait(3);
    Relaunch();
    EXPECT_EQ(Get("TempMapLevel"), "null");
}

TEST_F(LevelTest, CheckpointAfterTheLastWaveResumesTheWaitForTheBoss) {
    StartRun(MapItem::Map1, kBossLevel);
    Wait(2);
    WinAllWaves();
    Level().SaveTempMapData();
    Continue(kBossLevel);
    // Longer than the seven seconds before a wave, so a wave begun by mistake would have enemies
    // on the road by now.
    Wait(8);
    EXPECT_TRUE(Tagged("Enemy").empty());
    EXPECT_TRUE(IsGoing());
    Boss().Hurt(Boss().NowHealth);
    EXPECT_TRUE(HasWon());
}

TEST_F(LevelTest, CheckpointOfAnotherLevelIsIgnoredWhole) {
    // Each differs from the level entered in one respect: the map, the level's index, or the level
    // number 99. The other values are unlike those of a new run, so any one of them taken over
    // would show below.
    for (const char* place :
         {R"("mapItem":1,"mapIndex":0,"level":1)", R"("mapItem":0,"mapIndex":3,"level":1)",
          R"("mapItem":0,"mapIndex":0,"level":99)"}) {
        Do(fmt::format(
            R"(set text TempMapLevel {{{},"castleHealth":5,"doorHealth":6,"skillLevel":2,"skillArray":[1]}})",
            place));
        StartQuietRun();
        EXPECT_EQ(Level().NowWave, 0);
        EXPECT_EQ(Level().Castle->NowHealth(), Config().castleMaxHealth);
        EXPECT_EQ(Level().Portal->NowHealth(), Level().PortalMaxHealth());
        EXPECT_EQ(Game().NowZumbloLevel(), 0);
        EXPECT_TRUE(TalentManager::Instance()->CurrentSelectTalents.empty());
        EXPECT_GT(Cells(), 0u);
        Do("quit");
    }
}

TEST_F(LevelTest, RestartLeavesNothingOfTheLastRun) {
    StartRun(MapItem::Map1, kBossLevel);
    // Past the first seven seconds, so enemies are out when the run is left.
    Wait(8);
    PlaceSoldier(kOnTheRoad, 10);
    // Noted before the blow, as the restarted boss must have its full health again.
    const int bossHealth = Boss().NowHealth;
    Boss().Hurt(5);
    WinAllWaves();
    TalentManager::Instance()->TalentDictionary[TalentType::BattleSupport] = 9;
    Level().Castle->BeginSupport();
    Level().Castle->UpdateMaxHealth(50);
    Level().Portal->SetHealth(5);
    Zumblo::Enemy::EnemyManager::Instance()->speedMul = 0.5f;
    // A bullet with its target far below is still flying when the run restarts.
    Zumblo::Pool::PoolManager::Instance()
        ->Spawn(Templates::Get("Effect/SwordBullet"))
        .Require<Zumblo::Enemy::Bullet>()
        .target = {0, -1000};

    Game().ExitGame();
    Main::MainManager::Instance()->SettlementRestartGame();
    WaitUntil(IsGoing);
    // Shorter than the seven seconds before the first wave, so any enemy found below would be the
    // last run's.
    Wait(6);
    EXPECT_EQ(Level().NowWave, 0);
    EXPECT_EQ(Level().Castle->NowHealth(), Config().castleMaxHealth);
    EXPECT_EQ(Level().Portal->NowHealth(), Level().PortalMaxHealth());
    EXPECT_EQ(Zumblo::Enemy::EnemyManager::Instance()->speedMul, 1);
    EXPECT_GT(Cells(), 0u);
    EXPECT_TRUE(Tagged("Enemy").empty());
    EXPECT_TRUE(Tagged("Bullet").empty());
    EXPECT_TRUE(ZumbloManager::Instance()->SoldierCharacters().empty());
    ASSERT_EQ(Tagged("Boss").size(), 1u);
    EXPECT_EQ(Boss().NowHealth, bossHealth);
    // With the last run's waves still counted as won, the boss's fall would end this run.
    Boss().Hurt(bossHealth);
    EXPECT_TRUE(IsGoing());
}

TEST_F(LevelTest, TutorialHasWeakEnemiesAndNoCheckpoint) {
    Do("unset CompletedGuide");
    Launch();
    WaitUntil(IsGoing);
    Time::SetScale(1);
    // The portal's 500 health is the sign that the tutorial has set up its level.
    WaitUntil([] { return Level().Portal->NowHealth() == 500; });
    WinWave();
    EXPECT_EQ(Level().EnemyMaxHealth, 10);
    // A wave has been won, which writes a checkpoint in other runs.
    EXPECT_EQ(Get("TempMapLevel"), "null");
}

}  // namespace
