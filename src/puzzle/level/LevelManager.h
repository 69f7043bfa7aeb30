#pragma once

#include <optional>

#include "core/Singleton.h"
#include "puzzle/level/MapLeveConfig.h"
#include "puzzle/level/TempMapLevel.h"
#include "puzzle/level/WalkingPath.h"

class Castle;
class Portal;
namespace Engine {
struct Template;
}
namespace Zumblo::Block {
class Ghost;
}
namespace Zumblo::Enemy {
class Boss;
}

namespace Zumblo::Level {

// Runs the selected level on its map's template: it sets the board up, sends the waves and the boss, decides
// when they are beaten, and keeps the checkpoint, the best wave and the difficulty.
class LevelManager : public Singleton<LevelManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // Drops all that an earlier run left on the field, and starts a run a second later: from the saved
    // checkpoint if it is of this level, else afresh.
    void RestartLevel();
    // Begins the wait for the first enemy of the wave.
    void LoadMap();
    void StopSpawn() { StopRoutines(); }

    // An enemy of the wave has died, and the boss has.
    void ReduceEnemyCount();
    void CheckIsVictory();
    // Ends the run as a victory. One earned while the run is stopped counts when it is revived.
    void Win();

    // Writes nothing in the tutorial, or while no run is going. A run that the game closes in is saved too.
    void SaveTempMapData() const;
    void UpdateHighestLevel();
    // Eases the enemies after a loss, or puts them back to full strength.
    void ReduceDifficultyValue(bool isReset);
    void SetGhostTip();

    int PortalMaxHealth() const;
    int CastleMaxHealth() const { return levelConfig.castleMaxHealth; }

    // Set by the template.
    float SoldierCreatePointY = -2.15f;
    float CameraMinSize = 15;
    ::WalkingPath WalkingPath = ::WalkingPath::LeftPath;
    Engine::Ref<::Portal> Portal;
    Engine::Ref<::Castle> Castle;

    // Of the selected level.
    int MaxWave = 0;
    int RewardCoinMultiple = 0;
    int RewardExpMultiple = 0;
    float ReduceDifficulty = 1;

    // Of the current wave, which counts from 0 and reaches `MaxWave` when the last is won.
    int NowWave = 0;
    int EnemyMaxHealth = 10;
    float EnemySpeedMultiple = 1;

private:
    void OnCreate() override;
    void OnStart() override { RestartLevel(); }
    void OnUpdate() override;

    void SetUpBoard();
    void ClearField();
    void Init();
    void LoadTDData();
    void LoadNowWave();
    Engine::Routine SpawnEnemies();
    void ShowBoss(int health);
    void NextLevel();
    void FinishLastWave();

    const Engine::Template* block = nullptr;
    std::vector<const Engine::Template*> zumbloPrefabs;
    Engine::Ref<Block::Ghost> ghost;
    Engine::Ref<Engine::Node> createPoint;
    Engine::Ref<Engine::Node> spawnTran;

    MapLeveConfig levelConfig;
    MapLevelInfo levelInfo;
    // The checkpoint that this run continues.
    std::optional<Map::TempMapLevel> tempMapLevel;

    // The wave's enemies that are still to come, and those that are not dead yet.
    int spawnEnemyCount = 0;
    int nowEnemyCount = 0;
    EnemyType currentWaveEnemy = EnemyType::Slime;
    Engine::Ref<Enemy::Boss> currentLevelBoss;
    // The last wave is won and the boss still stands.
    bool isVictory = false;
    bool isVictoryDue = false;
};

}  // namespace Zumblo::Level
