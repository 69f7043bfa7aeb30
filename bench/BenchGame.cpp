/*
 * Runs a whole game from text commands and builds the crowded battle that the benchmarks time.
 * StageBossWave writes progress values first, launches, lets the base run for a simulated minute,
 * enters the battle and then places the units through the game's own managers. A command that
 * fails or a wait that runs out throws, which ends the staging. The functions after it read clocks
 * and summarize the collected times.
 */
#include "BenchGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "app/Installation.h"
#include "core/ObjectPool.h"
#include "engine/base/Parse.h"
#include "engine/scene/Template.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/Boss.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/units/SoldierCharacter.h"
#include "soldiers/SoldierManager.h"

namespace {

using namespace Engine;

constexpr float kLeftRoad = -2.15f, kRightRoad = 11.15f;
// Soldiers stand below the enemies, far enough that the two don't meet.
constexpr float kSoldiersFrom = 0, kSoldiersTo = 8.5f, kEnemiesFrom = 10.5f, kEnemiesTo = 19;
constexpr int kHealth = 1000;
constexpr double kLongestWait = 30;

// Even indices go left and odd ones right, so neighbours 0 and 1 form a pair at the same height.
float Road(int index) { return index % 2 == 0 ? kLeftRoad : kRightRoad; }

float Spread(int index, int count, float from, float to) {
    // The two roads take turns.
    const int perRoad = (count + 1) / 2;
    // With 50 units each road holds 25: units 0 and 1 get place 0 and stand at `from`, while 48
    // and 49 get place 24 and stand at `to`. For one or two units perRoad - 1 is 0, and the max
    // keeps the division valid.
    const int place = index / 2;
    return from + (to - from) * static_cast<float>(place) / static_cast<float>(std::max(perRoad - 1, 1));
}

}  // namespace

// The folder is a member declared before the driver, so its path exists here and it is destroyed
// after the driver. The path is set before any command can launch the game.
BenchGame::BenchGame() : driver(Boot::GameOptions()) { driver.session.options.saveFolder = folder.Path(); }

std::string BenchGame::Do(std::string_view script) {
    Drive::Answer answer;
    for (const std::string_view line : Split(script, '\n')) {
        if (!Drive::Driver::IsCommand(line)) continue;
        answer = driver.Run(line);
        if (answer.error) throw std::runtime_error(fmt::format("{}: {}", line, *answer.error));
    }
    // Only the last command's value comes back; a script without commands gives the text of a
    // default answer.
    return answer.value.Text();
}

void BenchGame::StageBossWave(int enemies, int soldiers) {
    Do("set int CompletedGuide 1\nset int PlotFactoryFirst 1");
    for (int number = 1; number <= 3; ++number) {
        Do(fmt::format(R"(set text Barracks1-{} {{"buildState":2,"speedLevel":20,"soldierLevel":3}})",
                       number));
    }
    for (int number = 1; number <= 5; ++number)
        Do(fmt::format(R"(set text ElementMachine1-{} {{"buildState":2,"damageLevel":60}})", number));
    const auto map = GameData::MapItem::Map3;
    Do(fmt::format(R"(set text MapLevel {{"currentMap":{},"currentLevel":0}})", static_cast<int>(map)));
    Do(fmt::format("set int Plot{0}_Start 1\nset int Plot{0}_End 1", EnumName(map)));
    for (int type = 0; type < kEnumCount<EnemyType>; ++type)
        Do(fmt::format("set int Plot{}Tip 1", EnumName(static_cast<EnemyType>(type))));

    // A minute in the base fills its roads before the run begins.
    Do("launch\nwait 0.5\ntap /Main/Home/TabBar/Factory\nwait 60\ntap /Main/Home/TabBar/Main\nwait 1");
    Main::MainManager::Instance()->LoadZumbloLevel();
    // The limit counts simulated seconds, one frame at a time, so a slow machine gets as many
    // frames as a fast one. The condition is tested before the first frame.
    const auto waitUntil = [&](const auto& isDone) {
        for (double waited = 0; !isDone(); waited += 1.0 / Drive::Session::kFramesPerSecond) {
            if (waited > kLongestWait) throw std::runtime_error("the boss wave could not be set up");
            driver.session.Frames();
        }
    };
    waitUntil([] { return Zumblo::GameManager::IsRunGoing(); });
    Zumblo::ZumbloManager::Instance()->SetEnabled(false);
    Zumblo::Level::LevelManager::Instance()->StopSpawn();
    Do("wait 2");

    Node& parent = *Main::MainManager::Instance()->ResourceParent;
    auto& boss = Instantiate(Templates::Get("Enemy/ZumbloBossBase"), parent).Require<Zumblo::Enemy::Boss>();
    boss.UpdateInfo(EnemyType::SkeletonKing, Soldier::ElementalForce::Normal);
    boss.UpdateHealth(-1);
    boss.speed = 0;
    for (int i = 0; i < enemies; ++i) {
        auto& enemy = ObjectPool::Instance()
                          .Spawn("ZumbloEnemyBase", &Templates::Get("Enemy/ZumbloEnemyBase"), parent)
                          .Require<Zumblo::Enemy::EnemyCharacter>();
        // The cast cycles through the values 0 to 5, so enemy 6 has the same element as enemy 0.
        enemy.UpdateInfo(EnemyType::Yeti, static_cast<Soldier::ElementalForce>(i % 6));
        enemy.GetNode().SetPosition({Road(i), Spread(i, enemies, kEnemiesFrom, kEnemiesTo)});
        enemy.NowHealth = enemy.MaxHealth = kHealth;
        enemy.speed = 0;
    }
    std::vector<Zumblo::Soldier::SoldierCharacter*> placed;
    placed.reserve(soldiers);
    for (int i = 0; i < soldiers; ++i)
        placed.push_back(&Soldier::SoldierManager::Instance()->SpawnSoldier({static_cast<float>(i % 10), 0}));
    // Places, health and speed are set only after every soldier reports being in battle. With no
    // soldiers the test holds at once.
    waitUntil(
        [&] { return std::ranges::all_of(placed, [](auto* soldier) { return soldier->IsInBattle(); }); });
    for (int i = 0; i < soldiers; ++i) {
        placed[i]->GetNode().SetPosition({Road(i), Spread(i, soldiers, kSoldiersFrom, kSoldiersTo)});
        placed[i]->NowHealth = placed[i]->MaxHealth = kHealth;
        placed[i]->speed = 0;
    }
    Do("wait 1");
}

// Only the difference between two calls has a meaning, as the clock's origin is arbitrary.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes the element at share times the size, rounded down: of 10 values, 0.5 picks index 5, the
// upper of the middle two. A share of 1 would give index 10 and is held to 9. The empty case
// returns first, since size() - 1 would wrap around.
double Percentile(std::vector<double>& values, double share) {
    std::ranges::sort(values);
    if (values.empty()) return 0;
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(share * static_cast<double>(values.size())))];
}
