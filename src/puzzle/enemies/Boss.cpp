/*
 * Walks a boss round its way points, makes it attack, and adds rows to the bottom of the board at
 * random intervals. Moving drives all of this: after each step, either an arrival or the attack
 * timer sets isReleaseSkill and calls Attack. The animation event of that attack leads to
 * AttackDone, which uses up the flag and lets ReleaseSkill choose the effect by the boss's kind.
 * Aimed kinds also leave the soldier and its position in attackTarget and attackTargetPosition for
 * Throw to pass on.
 */
#include "puzzle/enemies/Boss.h"

#include "core/ResourceManager.h"
#include "core/audio/Audio.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "puzzle/board/PoolManager.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/Bullet.h"
#include "puzzle/field/Castle.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/SoldierCharacter.h"
#include "puzzle/units/UnitTags.h"
#include "soldiers/SoldierManager.h"
#include "ui/shell/MenuManager.h"
#include "ui/story/DialogueManager.h"

using namespace Engine;
using Audio::AudioType;
using Manager::ResourceManager;
using Zumblo::Level::LevelManager;

namespace Zumblo::Enemy {
namespace {

constexpr float kSize = 2;
constexpr float kSpeed = 0.4f;
// A boss has the health of this many enemies, and this percentage more with each level of the map.
constexpr int kHealthInEnemies = 10;
constexpr int kHealthPercentPerLevel = 5;
// On top of what any enemy gives.
constexpr float kBonusExp = 15;
constexpr float kWarningDelay = 1.5f;
// The boss's tip waits for the warning's toast, which rises for a second, so that it doesn't cover the tip.
constexpr float kTipAfterWarning = 1.1f;
constexpr float kRestAfterAttack = 1;
constexpr float kMinGarbageTime = 30;
constexpr float kMaxGarbageTime = 40;
constexpr Vec2 kSwordReach{0, -22};
constexpr float kStompShake = 1;

// These attack at each point of their round; the others aim at a soldier now and then.
bool AttacksAtWayPoints(EnemyType type) {
    return type == EnemyType::SkeletonKing || type == EnemyType::CorruptedKnight ||
           type == EnemyType::TwoHeadedOrc;
}

template <class Kind>
Kind& Launch(const std::string& effect, Vec2 from) {
    Audio::Play(AudioType::Sword);
    Node& node = Pool::PoolManager::Instance()->Spawn(*ResourceManager::GetEffect(effect));
    node.SetPosition(from);
    Kind& projectile = node.Require<Kind>();
    // A hit costs the full health of a wave enemy, not that of the boss.
    projectile.damage = LevelManager::Instance()->EnemyMaxHealth;
    return projectile;
}

void RemoveSoldier() {
    Soldier::SoldierCharacter* soldier = ::Soldier::SoldierManager::Instance()->GetRandomSoldier();
    // With no soldier to take, the attack ends without sound or effect.
    if (!soldier) return;
    Audio::Play(AudioType::Wipe);
    soldier->ResetModel();
    BattleEffects::Show("RemoveSoldierEffect", soldier->GetNode().Position());
}

}  // namespace

void Boss::Bind(Binder& bind) {
    bind.Field("attack", attack);
    bind.Field("intervalTime", intervalTime);
}

void Boss::OnCreate() {
    GetNode().tag = UnitTags::kBoss;
    size = kSize;
    addLineTime = Random::Range(kMinGarbageTime, kMaxGarbageTime);
    After(kWarningDelay, [this] { Warn(); });
}

void Boss::Warn() {
    Audio::Play(AudioType::Warning);
    Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::BossComing, false);
    After(kTipAfterWarning,
          [this] { Dialogue::DialogueManager::Instance()->ShowOnce(EnumName(enemyType) + "Tip"); });
}

void Boss::UpdateInfo(EnemyType type, ::Soldier::ElementalForce element) {
    EnemyCharacter::UpdateInfo(type, element);
    // Replaces the speed the base has just worked out, so the level's multiple and the slowing
    // talent don't count for a boss.
    speed = kSpeed;
}

void Boss::UpdateHealth(int health) {
    const int percent = 100 + kHealthPercentPerLevel * Map::MapManager::Instance()->SelectedLevel();
    // At level 4 the percentage is 100 + 5 * 4 = 120, so 50 points become 50 * 10 * 120 / 100 =
    // 600. Dividing last matters, since 120 / 100 alone would be cut to 1. The result overwrites
    // its own input, so a second call would scale it again.
    MaxHealth = MaxHealth * kHealthInEnemies * percent / 100;
    NowHealth = health > 0 ? health : MaxHealth;
    ShowHealth();
}

Node& Boss::CreateModel() {
    // The model is a copy made for this boss, where the base takes one from the object pool.
    return Instantiate(*ResourceManager::GetEnemyModel(EnumName(enemyType)), GetNode());
}

void Boss::SetWalkingPath() {
    positions = PathWay::Instance()->BossWayPoints;
    // The base puts the unit on point 0, so a boss with two or more points heads for point 1. With
    // a single point the index stays at 0, inside the list.
    index = positions.size() > 1 ? 1 : 0;
}

void Boss::Moving() {
    if (!CanWalk()) return;
    FaceWayPoint(size);
    // The base multiplies by slowDownValue here; a boss walks at its plain speed.
    const bool hasArrived = StepTowardsWayPoint(speed);
    // Wraps round: with 4 points, index 3 is followed by 0.
    if (hasArrived) index = (index + 1) % static_cast<int>(positions.size());
    if (!AttacksAtWayPoints(enemyType)) {
        RunAttackTimer();
    } else if (hasArrived) {
        isReleaseSkill = true;
        Attack();
    }
    RunGarbageTimer();
}

void Boss::RunAttackTimer() {
    timer += Time::Delta();
    if (timer < intervalTime) return;
    // Reset before the search, so when no soldier is found the next try comes a full intervalTime
    // later.
    timer = 0;
    Soldier::SoldierCharacter* soldier = ZumbloManager::Instance()->RandomGetSoldier();
    if (!soldier) return;
    attackTarget = soldier;
    // Kept beside the target, so that a thrown object still has a point to fly to if the soldier
    // leaves the battle.
    attackTargetPosition = soldier->GetNode().Position();
    isReleaseSkill = true;
    const float side = attackTargetPosition.x - GetNode().Position().x;
    // Turns the model to the soldier: a side of -3 gives an x scale of -2, a side of 3 gives 2. A
    // boss in mid-attack isn't turned, and at 0 the old facing stays, as copysign would still pick
    // a side.
    if (!isAttack && side != 0) model->SetScale({std::copysign(size, side), size});
    Attack();
}

void Boss::RunGarbageTimer() {
    tempTime += Time::Delta();
    if (tempTime < addLineTime) return;
    tempTime = 0;
    addLineTime = Random::Range(kMinGarbageTime, kMaxGarbageTime);
    ZumbloManager::Instance()->AddBottomRow();
}

void Boss::AttackDone() {
    // The base part, which lets a living unit walk, comes after the rest; the skill below goes off
    // at once.
    AfterReal(kRestAfterAttack, [this] { EnemyCharacter::AttackDone(); });
    // The exchange clears the flag as it reads it, so one mark releases one skill.
    if (!IsDead && std::exchange(isReleaseSkill, false)) ReleaseSkill();
}

void Boss::ReleaseSkill() {
    switch (enemyType) {
        case EnemyType::MagmaGolem:
            return Throw(ThrowingObjectType::Stone);
        case EnemyType::CrystalGolem:
            return Throw(ThrowingObjectType::IceStone);
        case EnemyType::DarkDragon:
            return Throw(ThrowingObjectType::FireBall);
        case EnemyType::SkeletonKing:
        case EnemyType::CorruptedKnight:
            return ShootSword();
        case EnemyType::Rabbit:
            return HitCastle();
        case EnemyType::TwoHeadedOrc:
            Audio::Play(AudioType::PirateKingAttack);
            ZumbloManager::Instance()->Shake(kStompShake);
            return RemoveSoldier();
        default:
            return RemoveSoldier();
    }
}

void Boss::Throw(ThrowingObjectType type) {
    auto& projectile = Launch<ThrowingObject>(ThrowingObject::EffectName(type), GetNode().Position());
    projectile.target = attackTarget;
    projectile.targetPosition = attackTargetPosition;
}

void Boss::ShootSword() {
    const Vec2 here = GetNode().Position();
    // The sword flies straight down: from (1, 9) its target is (1, -13).
    Launch<Bullet>("SwordBullet", here).target = here + kSwordReach;
}

void Boss::HitCastle() const {
    Audio::Play(AudioType::PirateKingAttack);
    Castle::Instance()->UpdateHealth(-attack);
}

void Boss::Dead() {
    EnemyCharacter::Dead();
    GameManager::Instance()->AddExp(kBonusExp, false);
    // The base calls LevelCheck on a death, but a boss leaves that empty, so the level is asked
    // here instead.
    LevelManager::Instance()->CheckIsVictory();
}

void Boss::ResetModel() {
    EnemyCharacter::ResetModel();
    GetNode().Destroy();
}

}  // namespace Zumblo::Enemy
