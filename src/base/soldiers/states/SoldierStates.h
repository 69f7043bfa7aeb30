#pragma once

#include "base/soldiers/states/StateBase.h"
#include "engine/base/Ref.h"

namespace Factory::Character {
class SoldierLeave;
}

namespace Factory::Character::CharacterState {

// Fresh from the barracks: joins a machine's line at once, or leaves.
class IdleStateBase : public StateBase {
public:
    using StateBase::StateBase;
    CharacterStateType OnStateType() const override { return CharacterStateType::Idle; }
    void EnterState() override;
};

// Walks to its place in the line, waits, and steps up to the machine when it is called.
class GetElementStateBase : public StateBase {
public:
    using StateBase::StateBase;
    CharacterStateType OnStateType() const override { return CharacterStateType::GotoQueue; }
    void OnUpdate() override;
};

// Walks up to the enemy, and attacks from there until it falls.
class BattleState : public StateBase {
public:
    using StateBase::StateBase;
    CharacterStateType OnStateType() const override { return CharacterStateType::Battle; }
    void EnterState() override;
    void OnUpdate() override;

private:
    void TakePosition();

    float attackDelay = 0;
};

// Lies still.
class DieStateBase : public StateBase {
public:
    using StateBase::StateBase;
    CharacterStateType OnStateType() const override { return CharacterStateType::Die; }
};

// Found no room at a machine, and walks off the map saying so.
class LeaveStateBase : public StateBase {
public:
    using StateBase::StateBase;
    CharacterStateType OnStateType() const override { return CharacterStateType::Leave; }
    void EnterState() override;
    void ExitState() override;
    void OnUpdate() override;

private:
    Engine::Ref<SoldierLeave> soldierLeave;
};

}  // namespace Factory::Character::CharacterState
