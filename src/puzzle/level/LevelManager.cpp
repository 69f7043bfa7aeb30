/*
 * Takes one run of a level from its setup to its victory. RestartLevel copies the level's numbers,
 * clears the field and looks for a checkpoint; after a delay Init restores or begins the run and
 * loads its wave. LoadMap starts the routine that sends the enemies, and their deaths come back
 * through ReduceEnemyCount, which moves on to the next wave when none is left. Winning takes both
 * the last wave and the boss, in either order.
 */
#include "puzzle/level/LevelManager.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/audio/Audio.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "engine/App.h"
#include "engine/platform/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "puzzle/board/Ghost.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/Boss.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/field/Portal.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/level/Checkpoint.h"
#include "puzzle/level/GrowParameter.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/units/UnitTags.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;
using GameData::LocalData;

namespace Zumblo::Level {
namespace {

constexpr float kStartDelay = 1;
constexpr float kSettleDelay = 1;
constexpr float kOpeningRowInterval = 0.1f;
constexpr float kFirstEnemyDelay = 7;
constexpr int kTutorialEnemyHealth = 10;
constexpr float kMinDifficulty = 0.8f;
constexpr float kDifficultyStep = 0.1f;
// Asks for a whole boss. A saved health can't be mistaken for it, since Init passes one on only
// when it is above 0.
constexpr int kFullHealth = -1;

bool IsFirstMap() { return Map::MapManager::Instance()->SelectedMap() == GameData::MapItem::Map1; }

float ClampDifficulty(float factor) { return std::clamp(factor, kMinDifficulty, 1.0f); }

void AddOpeningRow() {
    ZumbloManager::Instance()->AddBottomRow();
    Audio::Play(Audio::AudioType::Stop);
}

}  // namespace

void LevelManager::Bind(Binder& bind) {
    bind.Field("block", block);
    bind.Field("zumbloPrefabs", zumbloPrefabs);
    bind.Field("ghost", ghost);
    bind.Field("createPoint", createPoint);
    bind.Field("spawnTran", spawnTran);
    bind.Field("SoldierCreatePointY", SoldierCreatePointY);
    bind.Field("CameraMinSize", CameraMinSize);
    bind.Field("WalkingPath", WalkingPath);
    bind.Field("Portal", Portal);
    bind.Field("Castle", Castle);
}

void LevelManager::OnCreate() {
    Singleton::OnCreate();
    if (Instance() == this) App::Current().ending.Add(*this, [this] { SaveTempMapData(); });
}

void LevelManager::RestartLevel() {
    SetUpBoard();

    const Map::MapManager& maps = *Map::MapManager::Instance();
    levelConfig = maps.MapInfo().mapConfig;
    levelInfo = maps.SelectLevelInfo();
    if (IsFirstMap()) WalkingPath = ::WalkingPath::LeftPath;
    MaxWave = levelInfo.enemyWave;
    RewardCoinMultiple = levelConfig.rewardCoinNum;
    RewardExpMultiple = levelConfig.rewardExpNum;

    ClearField();
    tempMapLevel = Checkpoint::LoadForSelection(MaxWave);
    NowWave = tempMapLevel ? tempMapLevel->level : 0;
    AfterReal(kStartDelay, [this] {
        // The run is started before Init, which may find the last wave already won and call Win;
        // that ends only a run that is going.
        GameManager::Instance()->StartGame();
        Init();
    });
}

void LevelManager::SetUpBoard() {
    ZumbloManager& board = *ZumbloManager::Instance();
    board.SetTemplates(block, zumbloPrefabs, *ghost);
    board.InitCreatePoint(*createPoint, *spawnTran);
}

// The units, the boss among them, are cleared by whoever ends or restarts a run.
void LevelManager::ClearField() {
    EndLife();
    spawnEnemyCount = nowEnemyCount = 0;
    isVictory = isVictoryDue = false;
    for (const std::string_view tag : {UnitTags::kBullet, UnitTags::kThrowingObject}) {
        for (Node* projectile : Scene::Current().FindWithTag(tag)) projectile->SetActive(false);
    }
    Enemy::EnemyManager::Instance()->speedMul = 1;
    Castle->Restart();
    Portal->Restart();
}

void LevelManager::Init() {
    if (tempMapLevel) {
        Checkpoint::RestoreRevives(*tempMapLevel);
        Checkpoint::RestoreCells(*tempMapLevel);
    }
    // A stored 0.5 is read as 0.8, and a missing value as 1. LoadNowWave multiplies by the factor,
    // so it comes after.
    ReduceDifficulty = ClampDifficulty(LocalData::GetGlobalFloat(Key::ReduceDifficulty, 1));
    LoadNowWave();
    // A saved 0 shows no boss, so one that was beaten before the save doesn't come back.
    if (!tempMapLevel) {
        ShowBoss(kFullHealth);
    } else if (tempMapLevel->bossHealth > 0) {
        ShowBoss(tempMapLevel->bossHealth);
    }
    After(kSettleDelay, [this] { LoadTDData(); });

    // This continues a run whose waves are all won, say NowWave 5 of 5. LoadNowWave has just
    // counted enemies for a wave that the level doesn't have; without the reset SpawnEnemies would
    // send them.
    if (NowWave < MaxWave) return;
    spawnEnemyCount = nowEnemyCount = 0;
    FinishLastWave();
}

void LevelManager::LoadTDData() {
    if (tempMapLevel) return Checkpoint::RestoreProgress(*tempMapLevel, *Castle, *Portal);
    // A continued run has its cells from RestoreCells and gets no opening rows. For a fresh one
    // with a defaultLine of 3, they come at 0, 0.1 and 0.2 seconds.
    if (levelConfig.defaultLine > 0) AddOpeningRow();
    for (int row = 1; row < levelConfig.defaultLine; ++row) After(row * kOpeningRowInterval, AddOpeningRow);
}

void LevelManager::LoadNowWave() {
    using namespace Enemy::GrowParameter;
    const float healthMultiple =
        At(levelInfo.isBoss ? levelWaveEnemyHealthMultiple2 : levelWaveEnemyHealthMultiple, NowWave);
    const int baseHealth = levelConfig.defaultHealth +
                           levelConfig.levelGrowHealth * Map::MapManager::Instance()->SelectedLevel();
    // On level index 2 with the default numbers, the base is 50 + 15 * 2 = 80. At wave index 3
    // without a boss, a factor of 0.9 gives 0.9 * 1.15 * 80 = 82.8, cut to 82.
    EnemyMaxHealth = LocalData::IsCompletedGuide()
                         ? static_cast<int>(ReduceDifficulty * healthMultiple * baseHealth)
                         : kTutorialEnemyHealth;
    EnemySpeedMultiple = At(levelWaveEnemySpeedMultiple, NowWave);
    spawnEnemyCount = nowEnemyCount = At(IsFirstMap() ? levelWaveEnemyCount : levelWaveEnemyCount2, NowWave);
    currentWaveEnemy =
        levelConfig.levelEnemies.empty() ? EnemyType::Slime : Random::Pick(levelConfig.levelEnemies);
}

void LevelManager::LoadMap() {
    // An earlier routine must end first: two of them would draw on the same spawnEnemyCount and
    // send the wave twice as fast.
    StopSpawn();
    StartRoutine(SpawnEnemies());
}

// With 10 enemies 3 seconds apart, the first comes after 7 seconds and the last after 34. The
// count is a member, so a routine that LoadMap starts anew sends just those still to come.
Routine LevelManager::SpawnEnemies() {
    co_await Wait{kFirstEnemyDelay};
    while (spawnEnemyCount > 0) {
        ObjectPool::Instance()
            .Spawn("ZumbloEnemyBase", Manager::ResourceManager::GetEnemyModel("ZumbloEnemyBase"),
                   *Main::MainManager::Instance()->ResourceParent)
            .Require<Enemy::EnemyCharacter>()
            .UpdateInfo(currentWaveEnemy, levelInfo.elementalForce);
        --spawnEnemyCount;
        co_await Wait{levelInfo.spawnIntervals};
    }
}

void LevelManager::ShowBoss(int health) {
    if (!levelInfo.isBoss) return;
    currentLevelBoss = Instantiate(*Manager::ResourceManager::GetEnemyModel("ZumbloBossBase"),
                                   *Main::MainManager::Instance()->ResourceParent)
                           .Require<Enemy::Boss>();
    currentLevelBoss->UpdateInfo(levelInfo.bossType, ::Soldier::ElementalForce::Normal);
    currentLevelBoss->UpdateHealth(health);
}

void LevelManager::ReduceEnemyCount() {
    // Deaths beyond the wave's count are ignored, which keeps the count from falling below 0 and
    // NextLevel from running twice for one wave.
    if (nowEnemyCount <= 0) return;
    ++GameManager::Instance()->DefeatCount;
    if (--nowEnemyCount == 0) NextLevel();
}

void LevelManager::NextLevel() {
    if (++NowWave >= MaxWave) return FinishLastWave();
    // NowWave has already moved on, so the checkpoint names the wave about to start, not the one
    // just won.
    SaveTempMapData();
    Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::LevelTip, false,
                                                 std::to_string(MaxWave - NowWave));
    LoadNowWave();
    LoadMap();
    Castle->RestoreByPass();
}

void LevelManager::FinishLastWave() {
    // If the boss is gone or has no health left, the run is won at once. Otherwise the flag lets
    // CheckIsVictory win when the boss falls.
    isVictory = currentLevelBoss && currentLevelBoss->NowHealth > 0;
    if (!isVictory) Win();
}

void LevelManager::CheckIsVictory() {
    if (isVictory) Win();
}

void LevelManager::Win() {
    GameManager& game = *GameManager::Instance();
    // While the run is stopped the victory is only noted, and OnUpdate tries again each frame
    // until the run goes on or ClearField drops it.
    isVictoryDue = !game.IsStart();
    if (game.IsStart()) game.GameOver(true);
}

void LevelManager::OnUpdate() {
    if (isVictoryDue) Win();
}

void LevelManager::SaveTempMapData() const {
    if (!LocalData::IsCompletedGuide() || !GameManager::Instance()->IsStart()) return;
    Map::TempMapLevel checkpoint = Checkpoint::Capture(*Castle, *Portal);
    checkpoint.level = NowWave;
    checkpoint.bossHealth = currentLevelBoss ? currentLevelBoss->NowHealth : 0;
    checkpoint.Save();
}

void LevelManager::UpdateHighestLevel() {
    Map::MapManager& maps = *Map::MapManager::Instance();
    const std::string key = maps.Selection().HighestKey();
    if (NowWave <= LocalData::GetGlobalInt(key)) return;
    LocalData::SetGlobalInt(key, NowWave);
    maps.RefreshHighest();
}

void LevelManager::ReduceDifficultyValue(bool isReset) {
    ReduceDifficulty = isReset ? 1 : ClampDifficulty(ReduceDifficulty - kDifficultyStep);
    LocalData::SetGlobalFloat(Key::ReduceDifficulty, ReduceDifficulty);
}

void LevelManager::SetGhostTip() { ghost->IsShow(); }

int LevelManager::PortalMaxHealth() const {
    return RoundToInt(levelInfo.doorMul * levelConfig.portalMaxHealth);
}

}  // namespace Zumblo::Level
