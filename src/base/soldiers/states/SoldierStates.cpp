/*
 * Decides where a soldier goes: from idle either home or into a machine's queue, then to the
 * machine, and on to the enemy. One state object can cover several steps, which it tells apart by
 * the soldier's CurrentState. Steps that walk end when HasArrived turns true, and standing steps
 * set isStopped, which keeps it false.
 */
#include "base/soldiers/states/SoldierStates.h"

#include "base/enemies/EnemyManager.h"
#include "base/machines/ElementMachineManager.h"
#include "base/map/FactoryManager.h"
#include "base/soldiers/SoldierController.h"
#include "base/soldiers/SoldierLeave.h"
#include "base/soldiers/Spawning.h"
#include "core/Config.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/world/PathAgent.h"

using namespace Engine;

namespace Factory::Character::CharacterState {

using Building::ElementMachine::ElementMachineManager;
using Enemy::EnemyManager;

void IdleStateBase::EnterState() {
    // A recruit who would find no room at a machine, or none round the enemy, goes home.
    soldier.ElementMachine = EnemyManager::Instance()->IsBattleFull()
                                 ? nullptr
                                 : ElementMachineManager::Instance()->GetElementMachine();
    if (!soldier.ElementMachine) return stateMachine.ChangeState(CharacterStateType::Leave);
    // GetElementStateBase sets no destination when entered, so the soldier is put in the queue
    // before the change.
    soldier.ElementMachine->SoldierQueue().AddNewQueuing(soldier);
    stateMachine.ChangeState(CharacterStateType::GotoQueue);
}

void GetElementStateBase::OnUpdate() {
    if (!soldier.HasArrived()) return;
    switch (soldier.CurrentState()) {
        case CharacterStateType::GotoQueue:
            soldier.SetState(CharacterStateType::QueuingUp);
            soldier.AiPath->isStopped = true;
            return soldier.Face(CharacterDirection::Left);
        // Reached once something else has set this step: SetState clears isStopped, so the soldier
        // counts as arrived at its old place and walks on from there.
        case CharacterStateType::QueuingComplete:
            return soldier.WalkTo(soldier.ElementMachine->SoldierHandlePoint().Position(),
                                  CharacterStateType::Preparing);
        case CharacterStateType::Preparing:
            // Stopping makes HasArrived false, so ProjectStart is called once and not on each
            // update.
            soldier.AiPath->isStopped = true;
            return soldier.ElementMachine->ProjectStart(soldier);
        default:
            return;
    }
}

void BattleState::EnterState() {
    soldier.WalkTo(EnemyManager::Instance()->RandomBattlePoint(), CharacterStateType::GotoBattle);
}

void BattleState::OnUpdate() {
    if (soldier.CurrentState() == CharacterStateType::GotoBattle) {
        if (soldier.HasArrived()) TakePosition();
        return;
    }
    attackDelay -= Time::Delta();
    if (attackDelay > 0) return;
    // The delay is set afresh, not added to: with 0.01 left and a frame of 0.03 it attacks at
    // -0.02, and the next wait is still a full one. It also restarts when Attack finds no enemy.
    attackDelay = Config::soldierAttackDelay;
    soldier.Attack();
}

void BattleState::TakePosition() {
    soldier.SetState(CharacterStateType::Battle);
    // Has to follow SetState, which clears the flag. Once stopped, the soldier is no longer turned
    // by its path, so the direction set below holds.
    soldier.AiPath->isStopped = true;
    EnemyManager& enemies = *EnemyManager::Instance();
    enemies.AddSoldier(soldier);
    const bool isOnTheRight = soldier.GetNode().Position().x >= enemies.CreatePoint->Position().x;
    soldier.Face(isOnTheRight ? CharacterDirection::Left : CharacterDirection::Right);
}

void LeaveStateBase::EnterState() {
    soldier.WalkTo(FactoryManager::Instance()->SoldierLeavePoint->Position(), CharacterStateType::Leave);
    Node& barPoint = soldier.GetNode().At("BarPoint");
    soldierLeave = SpawnWorldItem("SoldierLeave", barPoint.Position()).Require<SoldierLeave>();
    soldierLeave->Init(barPoint);
}

void LeaveStateBase::ExitState() {
    // The soldier's OnDisable calls this too, so the bubble also goes when the walk is cut short.
    if (soldierLeave) soldierLeave->Remove();
    soldierLeave = nullptr;
}

void LeaveStateBase::OnUpdate() {
    if (!soldier.HasArrived()) return;
    soldier.SetState(CharacterStateType::Idle);
    soldier.ReturnToPool();
}

}  // namespace Factory::Character::CharacterState
