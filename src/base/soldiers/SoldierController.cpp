/*
 * Carries one pooled soldier through a life: OnEnable resets it and starts the state machine,
 * whose current state runs on each update and calls back into WalkTo, HasArrived, Face and Attack.
 * Two notions of state run side by side: the state machine holds the behaviour, and currentState
 * the step within it, such as GotoBattle and then Battle. A life ends in ReturnToPool, after a
 * death, a finished walk home or a change of map, and the same object can then be enabled again.
 */
#include "base/soldiers/SoldierController.h"

#include "base/enemies/EnemyController.h"
#include "base/enemies/EnemyManager.h"
#include "base/machines/ElementMachineController.h"
#include "base/map/FactoryManager.h"
#include "base/soldiers/HealthBar.h"
#include "base/soldiers/Spawning.h"
#include "base/soldiers/states/SoldierStates.h"
#include "core/BaseAction.h"
#include "core/ObjectPool.h"
#include "engine/base/Enum.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/world/PathAgent.h"
#include "ui/widgets/DamageText.h"

using namespace Engine;

namespace Factory::Character {
namespace {

constexpr int kMaxHealth = 100;
constexpr Vec2 kModelPosition{0, 0.6f};
constexpr float kModelScale = 0.75f;
constexpr float kPushDistance = 3;
constexpr float kPushSeconds = 0.15f;
constexpr Vec2 kHop{0, 0.5f};
constexpr float kPunchSeconds = 0.3f;
constexpr float kDamageTextSeconds = 0.4f;
constexpr float kLieSeconds = 1.5f;

}  // namespace

void SoldierController::OnCreate() {
    using namespace CharacterState;
    AiPath = GetNode().Require<PathAgent>();
    healthBar = GetNode().Require<HealthBar>();
    stateMachine.Register(std::make_unique<IdleStateBase>(*this, stateMachine));
    stateMachine.Register(std::make_unique<GetElementStateBase>(*this, stateMachine));
    stateMachine.Register(std::make_unique<BattleState>(*this, stateMachine));
    stateMachine.Register(std::make_unique<DieStateBase>(*this, stateMachine));
    stateMachine.Register(std::make_unique<LeaveStateBase>(*this, stateMachine));
}

void SoldierController::OnEnable() {
    IsWalk = false;
    IsDead = false;
    currentHealth = kMaxHealth;
    // Idle's EnterState moves straight on to queueing or leaving, and WalkTo sets IsWalk on the
    // way, so the resets above have to come first.
    stateMachine.Init(CharacterStateType::Idle);
    BaseAction::OnGotoNextMap.Add(*this, [this] { ReturnToPool(); });
}

void SoldierController::OnDisable() {
    BaseAction::OnGotoNextMap.Remove(*this);
    // The state gets its exit call even when a life is cut short, so a soldier who was leaving
    // still takes its speech bubble down.
    stateMachine.CurrentCharacterStateBase->ExitState();
    healthBar->RemoveHealthBar();
}

void SoldierController::OnUpdate() {
    if (IsDead) return;
    // A standing soldier keeps the direction its state gave it. A walking one turns with its path,
    // and faces left when the horizontal velocity is 0.
    if (AiPath->isStopped) {
        IsWalk = false;
    } else {
        Face(AiPath->DesiredVelocity().x > 0 ? CharacterDirection::Right : CharacterDirection::Left);
    }
    stateMachine.CurrentCharacterStateBase->OnUpdate();
    // A soldier who has just left has no model any more.
    if (anim) anim->SetBool("Run", IsWalk);
}

void SoldierController::SetState(CharacterStateType state) {
    currentState = state;
    // A caller that wants the soldier to stand has to set isStopped after this call, not before.
    AiPath->isStopped = false;
}

void SoldierController::SetQueuePoint(const Node& target) {
    WalkTo(target.Position(), CharacterStateType::GotoQueue);
}

void SoldierController::WalkTo(Vec2 destination, CharacterStateType state) {
    SetState(state);
    AiPath->destination = destination;
    AiPath->SearchPath();
    IsWalk = true;
}

// False while the soldier is stopped, so a state that stops it on arrival handles that arrival
// once. A search that ended without a path counts as arrived too, or the soldier would wait for
// ever in its walking step.
bool SoldierController::HasArrived() const {
    return !AiPath->isStopped && !AiPath->IsWaitingForPath() &&
           (AiPath->HasReachedEndOfPath() || !AiPath->HasPath());
}

void SoldierController::Face(CharacterDirection direction) {
    currentDirection = direction;
    // Mirrors the whole node, so the model beneath it turns as well.
    GetNode().SetScale({direction == CharacterDirection::Right ? 1.0f : -1.0f, 1});
}

void SoldierController::InitModel(std::string_view pool, const Template* source) {
    Model = ObjectPool::Instance().Spawn(pool, source, kModelPosition, GetNode());
    Model->name = "Model";
    Model->SetScale(kModelScale);
    anim = Model->Require<Animator>();
}

// Deactivation puts the model's animator back to its first state.
void SoldierController::RecycleModel() {
    if (Model) ObjectPool::Instance().UnSpawn(*Model, FactoryManager::Instance()->ResourceParent);
    Model = nullptr;
    anim = nullptr;
}

void SoldierController::ChangeElementModel(const BigDecimal& damage, float criticalHitRate) {
    // The old model goes back first, because InitModel overwrites Model and anim. ElementMachine
    // must be set by now, which IdleStateBase does before it queues the soldier.
    RecycleModel();
    InitModel("SoldierModel" + EnumName(ElementMachine->CurrentSoldierType()),
              ElementMachine->CurrentSoldierModel());
    curDamage = damage;
    curCriticalHitRate = criticalHitRate;
    stateMachine.ChangeState(CharacterStateType::Battle);
    SpawnSoldierEffect(EnumName(ElementMachine->ElementalForce()) + "Element", GetNode().Position());
}

void SoldierController::Attack() {
    if (Enemy::EnemyManager::Instance()->CurrentEnemy) anim->SetTrigger("Attack");
}

void SoldierController::AttackEvent() {
    if (const auto enemy = Enemy::EnemyManager::Instance()->CurrentEnemy) {
        // With a rate of 0.25, a roll of 0.2 is a critical hit and one of 0.3 is not. The enemy is
        // looked up again here, since it may have gone since the swing began.
        enemy->Hurt(curDamage, Random::Value() <= curCriticalHitRate);
    }
}

void SoldierController::Hurt(int damage, bool /*isCriticalHit*/) {
    if (IsDead) return;
    ShowDamage(damage);
    // Health stops at 0, so the test for death below can be exact: at 30 health a hit of 50 gives
    // 0, not -20. The fatal hit skips the recoil.
    currentHealth = std::max(currentHealth - damage, 0);
    healthBar->UpdateHealthBar(static_cast<float>(currentHealth), kMaxHealth);
    if (currentHealth == 0) return Dead();
    Recoil();
}

// One number at a time: a new hit hides the number of the last, which would run into it.
void SoldierController::ShowDamage(int damage) {
    // Until it is hidden the number is this soldier's; after that its pool may have lent it to another.
    if (damageText && (damageMotion.IsAlive() || damageHide.IsPending())) damageText->SetActive(false);
    // The check above must run before these two calls, which end the very motion and timer it asks
    // about.
    damageMotion.Kill();
    damageHide.Cancel();
    Node& text = SpawnWorldItem("SoldierDamageText", GetNode().At("DamagePoint").Position());
    damageText = text;
    text.Require<Ui::DamageText>().ChangeDamageText(std::to_string(damage));
    // KeepClear measures the letters, so it needs the text already written, and has to run before
    // the punch starts to change their scale.
    KeepClear(text);
    damageMotion = Tweens::PunchScale(text, {1, 1}, kPunchSeconds).OnComplete([this, &text] {
        // The wait starts when the punch ends, so the number stays for about 0.3 + 0.4 = 0.7
        // seconds in all.
        damageHide = Schedule(text, kDamageTextSeconds, TimeKind::Real, [&text] { text.SetActive(false); });
    });
}

void SoldierController::Recoil() {
    anim->SetTrigger("Hit");
    // The push goes backwards: a soldier facing left moves by +3, one facing right by -3.
    const float push = currentDirection == CharacterDirection::Left ? kPushDistance : -kPushDistance;
    Tweens::LocalMoveX(GetNode(), push, kPushSeconds).Relative();
    Tweens::PunchPosition(GetNode(), kHop, kPunchSeconds);
}

void SoldierController::Dead() {
    stateMachine.ChangeState(CharacterStateType::Die);
    IsWalk = false;
    // From here on Hurt ignores further hits and OnUpdate runs no state, until OnEnable clears the
    // flag.
    IsDead = true;
    anim->SetBool("Die", true);
    AfterReal(kLieSeconds, [this] { ReturnToPool(); });
}

void SoldierController::ReturnToPool() {
    Enemy::EnemyManager::Instance()->RemoveSoldier(*this);
    // The model is handed back apart from the soldier, so that the next life doesn't begin with
    // this one's looks. LeaveStateBase gets here from within OnUpdate, which therefore tests anim
    // afterwards.
    RecycleModel();
    GetNode().SetActive(false);
    GetNode().StartNewLife();
}

}  // namespace Factory::Character
