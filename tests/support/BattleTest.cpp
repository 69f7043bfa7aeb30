/*
 * Brings the real game into a run and puts units into it with the health a test asks for. StartRun
 * prepares the save, launches, loads the level and waits for the run to begin; StartQuietRun
 * builds on it. The Place methods use the game's managers and templates, so they need a run that
 * has begun.
 */
#include "support/BattleTest.h"

#include <fmt/core.h>

#include "core/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/MainManager.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

void BattleTest::StartRun(GameData::MapItem map, int level) {
    Do(fmt::format(R"(set text MapLevel {{"currentMap":{},"currentLevel":{}}})", static_cast<int>(map),
                   level));
    // The stories would stop the game.
    Do(fmt::format("set int Plot{0}_Start 1\nset int Plot{0}_End 1", EnumName(map)));
    // Casting 0 to kEnumCount - 1 relies on EnemyType being numbered from 0 without gaps.
    for (int type = 0; type < kEnumCount<EnemyType>; ++type)
        Do(fmt::format("set int Plot{}Tip 1", EnumName(static_cast<EnemyType>(type))));
    Launch();
    Main::MainManager::Instance()->LoadZumbloLevel();
    WaitUntil(IsGoing);
    // Pieces stay still until a test enables the board again, as BoardTest does.
    Zumblo::ZumbloManager::Instance()->SetEnabled(false);
}

void BattleTest::StartQuietRun(GameData::MapItem map) {
    StartRun(map);
    Level().StopSpawn();
    Wait(2);
}

// Adds 1/60 s for each frame run and reads no clock. A condition that already holds answers 0
// without a frame.
double BattleTest::WaitUntil(const std::function<bool()>& isDone, double limit, Here here) {
    constexpr double kFrame = 1.0 / 60;
    double waited = 0;
    for (; !isDone() && waited < limit; waited += kFrame) Frames();
    // The failure is reported at the caller's line but doesn't stop the test, so the caller still
    // gets the time waited.
    if (!isDone()) ADD_FAILURE_AT(here.file_name(), here.line()) << "still not so after " << limit << " s";
    return waited;
}

BattleTest::SoldierCharacter& BattleTest::PlaceSoldier(Vec2 position, int health) {
    SoldierCharacter& soldier = Soldier::SoldierManager::Instance()->SpawnSoldier({0, 0});
    // Position, health and speed are set only after the landing, so they are the last values
    // written.
    WaitUntil([&] { return soldier.IsInBattle(); });
    soldier.GetNode().SetPosition(position);
    soldier.NowHealth = soldier.MaxHealth = health;
    soldier.speed = 0;
    return soldier;
}

BattleTest::EnemyCharacter& BattleTest::PlaceEnemy(Vec2 position, int health, Element element) {
    auto& enemy = ObjectPool::Instance()
                      .Spawn("ZumbloEnemyBase", &Templates::Get("Enemy/ZumbloEnemyBase"),
                             *Main::MainManager::Instance()->ResourceParent)
                      .Require<EnemyCharacter>();
    // The set-up as a slime comes first, so that the test's own health and speed have the last
    // word.
    enemy.UpdateInfo(EnemyType::Slime, element);
    enemy.GetNode().SetPosition(position);
    enemy.NowHealth = enemy.MaxHealth = health;
    enemy.speed = 0;
    return enemy;
}

Zumblo::Enemy::Boss& BattleTest::PlaceBoss(EnemyType type) {
    auto& boss =
        Instantiate(Templates::Get("Enemy/ZumbloBossBase"), *Main::MainManager::Instance()->ResourceParent)
            .Require<Zumblo::Enemy::Boss>();
    boss.UpdateInfo(type, Element::Normal);
    boss.UpdateHealth(-1);
    return boss;
}

std::vector<Node*> BattleTest::Tagged(std::string_view tag) { return Scene::Current().FindWithTag(tag); }
