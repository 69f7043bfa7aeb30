#pragma once

#include <optional>

#include "base/enemies/BattleView.h"
#include "base/enemies/EnemyController.h"
#include "base/enemies/FragmentStores.h"
#include "core/Singleton.h"

namespace Factory::Map {
class FactoryMapManager;
struct FactoryMapInfo;
}  // namespace Factory::Map

namespace Factory::Enemy {

// The base's line of enemies, one at a time and without end. After three kills the player may call the boss;
// from then on one comes after every third kill, until a fight is lost. The enemy income that it works out
// is the yardstick of all that the base pays.
class EnemyManager : public Singleton<EnemyManager> {
public:
    static constexpr int BattleBossNeedKillEnemyCount = 3;
    // Soldiers strong enough to kill every enemy before it strikes are never hurt, so without a limit they
    // would crowd round the enemy for as long as the game runs.
    static constexpr int MaxBattleSoldiers = 40;

    void Bind(Engine::Binder& bind) override;
    // Starts the line on a map that has just been built.
    void Init(Engine::Node& point, const Map::FactoryMapInfo& mapInfo);

    const BigDecimal& CurrentEnemyIncome();
    // The income boost has begun or ended.
    void SetIncomeEvent();

    // The soldiers that stand in battle, and so are hit.
    void AddSoldier(Character::DefaultCharacter& soldier);
    void RemoveSoldier(Character::DefaultCharacter& soldier);
    bool EnemyIsAttack() const { return !soldiers.empty(); }
    bool IsBattleFull() const { return std::ssize(soldiers) >= MaxBattleSoldiers; }
    Engine::Vec2 RandomBattlePoint() const;

    void StartBattleBoss();

    // For the enemy.
    BattleView& View() { return view; }
    void CreateEnemy();
    void KillEnemy();
    void BattleBossVictory();
    void BattleBossFail();
    void NormalEnemyAttack();
    void BossEnemyAttack();

    // Empty between a death and the next spawn.
    Engine::Ref<EnemyController> CurrentEnemy;
    Engine::Ref<Engine::Node> CreatePoint;

private:
    void OnCreate() override;
    void CreateBossEnemy();
    void ScheduleSpawn(bool isBoss);
    void Spawn(bool isBoss);
    EnemyType NextEnemyType();
    void HurtSoldiers(int leastDamage);
    // Pays the won bosses that are owed, once.
    void PayBossIncome();
    static BigDecimal BossIncomeOwed();
    void ShowKillProgress();
    // A figure of level 1 on the first map, grown to the current map and level.
    BigDecimal AtCurrentLevel(BigDecimal figure, float growth) const;

    void ReceiveNormalFragment() { fragments.ReceiveNormal(); }
    void ReceiveAdvancedFragment() { fragments.ReceiveAdvanced(); }
    void CloseLevelRewardDetail() { fragments.CloseLevelRewardDetail(); }
    void CloseBattleBossFail() { view.CloseFail(); }

    Engine::Ref<Map::FactoryMapManager> mapManager;
    BattleView view;
    FragmentStores fragments;

    const Map::FactoryMapInfo* map = nullptr;
    std::vector<Engine::Ref<Character::DefaultCharacter>> soldiers;
    bool isCreateBoss = false;
    // The player called the boss that is coming, and so wants to watch it.
    bool isBossCalled = false;
    // Since the last boss appeared.
    int curKillEnemyCount = 0;
    std::optional<EnemyType> currentEnemyType;
    std::optional<BigDecimal> currentEnemyIncome;
    BigDecimal currentBossIncome;
    BigDecimal currentEnemyHealth;
    Engine::Timer spawn;
    Engine::Timer bossPayout;
};

}  // namespace Factory::Enemy
