/*
 * Takes an enemy along its path until it dies. UpdateInfo resets the unit, chooses the path and
 * builds the model, and from then on OnUpdate calls Moving for as long as the unit lives. Attack
 * and Dead change the animation through SwitchState, whose callbacks bring the unit back to
 * walking or out of play. Attack and Freeze share isMoving, which they clear at the start and set
 * again when they end.
 */
#include "puzzle/enemies/EnemyCharacter.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/audio/Audio.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/Collider.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "shop/day7/Day7Manager.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;
using Zumblo::Level::LevelManager;

namespace Zumblo::Enemy {
namespace {

constexpr float kDefaultSpeed = 0.68f;
constexpr float kKillExp = 1;
// How far up or down a dying enemy is knocked.
constexpr float kDeathScatter = 0.2f;
constexpr float kMaxLabelHeight = 1.35f;
// Speeds of the animations.
constexpr float kFirstStepsRate = 10;
constexpr float kAttackRate = 1.5f;
constexpr float kDeathRate = 1.5f;

}  // namespace

void EnemyCharacter::UpdateInfo(EnemyType type, ::Soldier::ElementalForce element) {
    enemyType = type;
    ElementalForce = element;
    isAttack = false;
    NowHealth = MaxHealth = LevelManager::Instance()->EnemyMaxHealth;
    ShowHealth();
    UpdateSpeed();
    // The index is cleared before SetWalkingPath, because an override may choose another start.
    // The path must be filled before its first point is read, and at() throws if it is empty.
    index = 0;
    SetWalkingPath();
    GetNode().SetPosition(positions.at(0)->Position());
    col->SetEnabled(true);

    model = CreateModel();
    model->name = "Model";
    model->At<SpriteRenderer>("Shadow").sprite =
        ::Soldier::SoldierManager::Instance()->GetElementShadowImage(element);
    // Must be set before PlaceLabel and SwitchState, which both use it.
    anim = model->At<Animator>("Model");
    isMoving = true;
    FaceWayPoint(size);
    PlaceLabel();
    SwitchState(CharacterAnimType::Walk, kFirstStepsRate, [this] { anim->speed = 1; });
}

void EnemyCharacter::UpdateSpeed() {
    // With a level multiple of 1.5 and a speedMul of 0.8, this gives 0.68 * 1.5 * 0.8 = 0.816.
    speed = kDefaultSpeed * LevelManager::Instance()->EnemySpeedMultiple * EnemyManager::Instance()->speedMul;
}

Node& EnemyCharacter::CreateModel() {
    const std::string name = EnumName(enemyType);
    return ObjectPool::Instance().Spawn("Enemy" + name, Manager::ResourceManager::GetEnemyModel(name), {},
                                        GetNode());
}

// Enemies walk in a close file, where a number at a fixed height would sit on the one behind a short kind.
void EnemyCharacter::PlaceLabel() {
    const Rig& body = anim->GetNode().At<Rig>("Body");
    // A body 2 high at a scale of 0.5 puts the label at 1. One 3 high would reach 1.5 and is held
    // at 1.35.
    const float height = std::min(body.Height() * anim->GetNode().Scale().y, kMaxLabelHeight);
    GetNode().At("Canvas").SetLocalPosition({0, height});
}

void EnemyCharacter::SetWalkingPath() {
    const WalkingPath mode = LevelManager::Instance()->WalkingPath;
    // Under BothPath each unit draws its own side; a mode that is neither BothPath nor LeftPath
    // means the right.
    const bool isLeft =
        mode == WalkingPath::BothPath ? Random::Range(0, 2) == 0 : mode == WalkingPath::LeftPath;
    positions = isLeft ? PathWay::Instance()->EnemyLeftWayPoints : PathWay::Instance()->EnemyRightWayPoints;
}

void EnemyCharacter::SwitchState(CharacterAnimType animation, float timeScale, Callback onComplete) {
    // Thaws first, as the new animation would stand still on a time scale of 0. This is how an
    // attack or a death ends a freeze.
    SetFrozen(false);
    anim->Play(EnumName(animation));
    anim->speed = timeScale;
    anim->WhenCompleted(*this, std::move(onComplete));
}

void EnemyCharacter::SetFrozen(bool isFrozen) {
    anim->timeScale = isFrozen ? 0 : 1;
    GetNode().At("Ice").SetActive(isFrozen);
}

void EnemyCharacter::OnUpdate() {
    if (!IsDead) Moving();
}

void EnemyCharacter::Moving() {
    if (!CanWalk() || !StepTowardsWayPoint(speed * slowDownValue)) return;
    ++index;
    FaceWayPoint(size);
}

void EnemyCharacter::Attack() {
    if (isAttack || !IsInPlay()) return;
    isMoving = false;
    isAttack = true;
    SwitchState(CharacterAnimType::Attack, kAttackRate, [this] {
        isAttack = false;
        isMoving = true;
        SwitchState(CharacterAnimType::Walk, 1);
    });
    // The blow hangs on an event of the animation, so it keeps in step with kAttackRate.
    anim->WhenEvent(*this, "OnDamaging", [this] { AttackDone(); });
}

void EnemyCharacter::AttackDone() { isMoving = !IsDead; }

void EnemyCharacter::Freeze(float time) {
    if (!IsInPlay()) return;
    SetFrozen(true);
    isMoving = false;
    AfterReal(time, [this] {
        SetFrozen(false);
        // Asked when the time is up, not when the freeze begins, so a unit that died meanwhile
        // stays where it is.
        isMoving = !IsDead;
    });
}

void EnemyCharacter::Dead() {
    CharaAttr::Dead();
    // The body stays until its animation has run; the experience and the count of enemies below
    // don't wait for that.
    SwitchState(CharacterAnimType::Dead, kDeathRate, [this] { ResetModel(); });
    GetNode().SetPosition(GetNode().Position() + Vec2{0, Random::Range(-kDeathScatter, kDeathScatter)});
    GameManager::Instance()->AddExp(kKillExp, false);
    LevelCheck();
    Audio::Play(Audio::AudioType::EnemyDie);
    Store::Day7::Day7Manager::AddDay7TaskProgress(Store::Day7::Day7TaskType::DestroyEnemies, "", 1);
}

void EnemyCharacter::LevelCheck() { LevelManager::Instance()->ReduceEnemyCount(); }

void EnemyCharacter::ResetModel() {
    if (!isReset) LeavePlay();
}

}  // namespace Zumblo::Enemy
