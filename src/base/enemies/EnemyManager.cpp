/*
 * Keeps a single enemy coming at a time and pays for each one beaten. Init works out incomes and
 * health for the current map and level, and CreateEnemy then starts a delayed spawn. The outcome
 * of a fight comes back through KillEnemy, BattleBossVictory or BattleBossFail. The kill count and
 * isCreateBoss together decide whether CreateEnemy sends a normal enemy or a boss. Income for a
 * boss is first saved as a debt and paid later, while a normal kill pays at once.
 */
#include "base/enemies/EnemyManager.h"

#include "base/camera/CameraManager.h"
#include "base/map/FactoryManager.h"
#include "base/map/FactoryMapManager.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/audio/Audio.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "core/utils/PositionUtils.h"
#include "economy/AssetManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Binder.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;
using Manager::ResourceManager;

namespace Factory::Enemy {
namespace {

constexpr int kEnemyDefaultIncome = 75;
constexpr int kBossDefaultIncome = 600;
constexpr int kEnemyDefaultHealth = 200;
constexpr float kLevelIncomeMultiple = 1.5f;
constexpr float kLevelHealthMultiple = 1.5f;
constexpr int kBossHealthMultiple = 5;
// A kill pays the enemy income divided by a number from 1 to this.
constexpr float kLargestIncomeDivisor = 5;

constexpr int kLeastEnemyDamage = 10;
constexpr int kLeastBossDamage = 20;
constexpr int kDamageSpread = 10;

constexpr float kSpawnDelay = 0.5f;
constexpr float kPayoutDelay = 2;
// From the enemy point.
constexpr Rect kBattleGround{{-6, -3}, {6, -0.5f}};

bool IsBaseShown() { return FactoryManager::Instance()->IsEnterFactory; }

void PlayIfShown(Audio::AudioType sound) {
    if (IsBaseShown()) Audio::Play(sound);
}

}  // namespace

void EnemyManager::Bind(Binder& bind) {
    bind.Field("mapManager", mapManager);
    view.Bind(bind);
    fragments.Bind(bind);
    bind.Action("StartBattleBoss", &EnemyManager::StartBattleBoss);
    bind.Action("ReceiveNormalFragment", &EnemyManager::ReceiveNormalFragment);
    bind.Action("ReceiveAdvancedFragment", &EnemyManager::ReceiveAdvancedFragment);
    bind.Action("CloseLevelRewardDetail", &EnemyManager::CloseLevelRewardDetail);
    bind.Action("CloseBattleBossFail", &EnemyManager::CloseBattleBossFail);
}

void EnemyManager::OnCreate() {
    Singleton::OnCreate();
    fragments.Load();
    view.OnBossRefused(*this, [this] { StartBattleBoss(); });
}

void EnemyManager::Init(Node& point, const Map::FactoryMapInfo& mapInfo) {
    // A boss won on the old map, or in a launch that ended before its payout, is paid now.
    PayBossIncome();
    // Soldiers listed on the previous map must not be hit by this map's enemies.
    soldiers.clear();
    CreatePoint = point;
    map = &mapInfo;
    view.Place(point.Position());
    view.SetBossCallable(!mapManager->IsBattleAllBoss());
    ShowKillProgress();
    CreateEnemy();
    SetIncomeEvent();
    // Set after CreateEnemy but still in time, because Spawn reads it only when its half-second
    // timer fires.
    currentEnemyHealth = AtCurrentLevel(kEnemyDefaultHealth, kLevelHealthMultiple);
}

// Growth applies once for each level above the first. Health at level 3 is 200 * 1.5 * 1.5 = 450,
// times the map's multiple.
BigDecimal EnemyManager::AtCurrentLevel(BigDecimal figure, float growth) const {
    figure *= mapManager->LevelMultiple();
    for (int level = 1; level < mapManager->CurrentLevel(); ++level) figure *= growth;
    return figure;
}

// Worked out on first request, so a caller may ask before Init has run, as long as Bind has.
const BigDecimal& EnemyManager::CurrentEnemyIncome() {
    if (!currentEnemyIncome) SetIncomeEvent();
    return *currentEnemyIncome;
}

// Starts again from the defaults instead of scaling the present figures, so a boost that ends
// leaves nothing behind. With a boost of 2 at level 2, an enemy is worth 2 * 75 * 1.5 = 225, times
// the map's multiple.
void EnemyManager::SetIncomeEvent() {
    const BigDecimal boost = GameData::LocalData::FactoryIncomeMultiple();
    currentEnemyIncome = AtCurrentLevel(boost * kEnemyDefaultIncome, kLevelIncomeMultiple);
    currentBossIncome = AtCurrentLevel(boost * kBossDefaultIncome, kLevelIncomeMultiple);
    view.ShowIncomes(*currentEnemyIncome, currentBossIncome);
}

// Removing first keeps a soldier from being listed twice, which would hurt it twice per strike and
// count it twice towards the limit.
void EnemyManager::AddSoldier(Character::DefaultCharacter& soldier) {
    RemoveSoldier(soldier);
    soldiers.emplace_back(soldier);
}

void EnemyManager::RemoveSoldier(Character::DefaultCharacter& soldier) { std::erase(soldiers, &soldier); }

// Picks a point up to 6 units to either side of the enemy point, with a y that is 0.5 to 3 lower.
Vec2 EnemyManager::RandomBattlePoint() const {
    return CreatePoint->Position() + Vec2{Random::Range(kBattleGround.min.x, kBattleGround.max.x),
                                          Random::Range(kBattleGround.min.y, kBattleGround.max.y)};
}

void EnemyManager::NormalEnemyAttack() { HurtSoldiers(kLeastEnemyDamage); }

void EnemyManager::BossEnemyAttack() { HurtSoldiers(kLeastBossDamage); }

void EnemyManager::HurtSoldiers(int leastDamage) {
    // Loops over a copy, so a soldier that leaves the list while it is being hurt can't upset the
    // iteration.
    for (const auto& soldier : std::vector(soldiers))
        soldier->Hurt(Random::Range(leastDamage, leastDamage + kDamageSpread), false);
}

void EnemyManager::CreateEnemy() {
    // Without isCreateBoss, normal enemies go on past the third kill until the player calls the
    // boss.
    if (isCreateBoss && curKillEnemyCount >= BattleBossNeedKillEnemyCount) return CreateBossEnemy();
    ScheduleSpawn(false);
}

void EnemyManager::CreateBossEnemy() {
    PlayIfShown(Audio::AudioType::Warning);
    // Starts the count towards the next boss.
    curKillEnemyCount = 0;
    view.PlayBossComing();
    ScheduleSpawn(true);
}

void EnemyManager::ScheduleSpawn(bool isBoss) {
    CurrentEnemy = nullptr;
    // The boss can be called in the half second after a death, when a normal spawn is already
    // pending. Cancelling that one keeps two enemies from arriving.
    spawn.Cancel();
    spawn = AfterReal(kSpawnDelay, [this, isBoss] { Spawn(isBoss); });
}

void EnemyManager::Spawn(bool isBoss) {
    Node& parent = *FactoryManager::Instance()->ResourceParent;
    Node& enemy =
        ObjectPool::Instance().Spawn("FactoryEnemyBase", ResourceManager::GetEnemyModel("FactoryEnemyBase"),
                                     parent.ToLocal(CreatePoint->Position()), parent);
    enemy.SetScale(CreatePoint->Scale());
    CurrentEnemy = enemy.Require<EnemyController>();
    if (isBoss) {
        // A boss has five times the health of a normal enemy: 1000 where that has 200.
        CurrentEnemy->Init(map->BossToFight(mapManager->CurrentLevel()),
                           currentEnemyHealth * kBossHealthMultiple, true);
        // The exchange stands first so that the flag is cleared even while the base is hidden.
        // Bosses that come by themselves leave the camera alone.
        if (std::exchange(isBossCalled, false) && IsBaseShown())
            Manager::CameraManager::Instance()->FrameFight();
    } else {
        CurrentEnemy->Init(NextEnemyType(), currentEnemyHealth, false);
    }
}

// Leaves out the type that came last, so the same one doesn't appear twice running unless the map
// has no other. Before the first pick currentEnemyType is empty and excludes nothing, so the map
// must list at least one type.
EnemyType EnemyManager::NextEnemyType() {
    std::vector<EnemyType> others = map->levelEnemies;
    std::erase(others, currentEnemyType);
    if (!others.empty()) currentEnemyType = Random::Pick(others);
    return *currentEnemyType;
}

void EnemyManager::ShowKillProgress() {
    view.ShowNormalTab(static_cast<float>(curKillEnemyCount) / BattleBossNeedKillEnemyCount);
}

void EnemyManager::KillEnemy() {
    ++curKillEnemyCount;
    ShowKillProgress();
    // An income of 75 pays between 15 and 75.
    const BigDecimal earned = CurrentEnemyIncome() / Random::Range(1.0f, kLargestIncomeDivisor);
    if (IsBaseShown()) {
        Node& parent = *FactoryManager::Instance()->ResourceParent;
        ObjectPool::Instance().Spawn("FactoryMoneyEffect", ResourceManager::GetEffect("FactoryMoneyEffect"),
                                     parent.ToLocal(view.VictoryPosition()), parent);
        Audio::Play(Audio::AudioType::Money);
    }
    // Paid whether or not the base is shown; only the effect and the sound depend on that.
    Asset::AssetManager::Instance()->HandleMoney(earned);
    fragments.RewardKill();
    // Once isCreateBoss is set the next boss comes through CreateEnemy, so no button is needed.
    if (curKillEnemyCount >= BattleBossNeedKillEnemyCount && !isCreateBoss) view.ShowBossButton(true);
}

void EnemyManager::StartBattleBoss() {
    if (isCreateBoss) return;
    Ui::MenuManager& menu = *Ui::MenuManager::Instance();
    if (mapManager->IsBattleAllBoss()) return menu.OpenProhibitTip(ProhibitTipType::FactoryGotoNextMap);
    if (curKillEnemyCount < BattleBossNeedKillEnemyCount)
        return menu.OpenProhibitTip(ProhibitTipType::BossReady);
    isCreateBoss = true;
    isBossCalled = true;
    view.ShowBossButton(false);
    // There is no enemy to destroy between a death and the next spawn.
    if (CurrentEnemy) CurrentEnemy->DestroyEnemy();
    CreateBossEnemy();
}

void EnemyManager::BattleBossVictory() {
    // Comes first, because the check for remaining bosses on the next line has to see the won
    // level.
    mapManager->LevelVictory();
    view.SetBossCallable(!mapManager->IsBattleAllBoss());
    ShowKillProgress();
    view.PlayVictory();
    PlayIfShown(Audio::AudioType::LevelUp);
    currentEnemyIncome = CurrentEnemyIncome() * kLevelIncomeMultiple;
    // Raised before it is saved as owed, so a boss shown at 600 pays 900.
    currentBossIncome *= kLevelIncomeMultiple;
    currentEnemyHealth *= kLevelHealthMultiple;
    view.ShowIncomes(*currentEnemyIncome, currentBossIncome);
    // Saved with the raised level, so that a launch which ends before the payout pays it at the next.
    GameData::SaveDecimal(Key::FactoryBossIncomeOwed, BossIncomeOwed() + currentBossIncome);
    bossPayout = AfterReal(kPayoutDelay, [this] { PayBossIncome(); });
    fragments.RewardBoss();
}

// A missing record counts as 0, and so does a negative one.
BigDecimal EnemyManager::BossIncomeOwed() {
    return std::max(GameData::LoadDecimal(Key::FactoryBossIncomeOwed).value_or(0), BigDecimal(0));
}

void EnemyManager::PayBossIncome() {
    // When Init calls this, the timer of an earlier win may still be running.
    bossPayout.Cancel();
    const BigDecimal owed = BossIncomeOwed();
    if (owed <= 0) return;
    // The debt is deleted before the money is handed over, so a second call finds nothing to pay.
    GameData::LocalData::DeleteGlobalKey(Key::FactoryBossIncomeOwed);
    Asset::AssetManager& assets = *Asset::AssetManager::Instance();
    if (!IsBaseShown()) return assets.HandleMoney(owed);
    const Vec2 marker = Utils::WoldToUiPos(*Ui::MenuManager::Instance()->MainCanvas, view.VictoryPosition());
    assets.AddAssetAnim(marker, AssetType::Money, owed);
}

void EnemyManager::BattleBossFail() {
    // Makes CreateEnemy go back to normal enemies. The count was reset when the boss came, so
    // calling another takes three new kills.
    isCreateBoss = false;
    CreateEnemy();
    ShowKillProgress();
    if (IsBaseShown()) view.OpenFail();
    PlayIfShown(Audio::AudioType::Tip);
}

}  // namespace Factory::Enemy
