#pragma once

#include "base/soldiers/CharacterStateType.h"

namespace Factory::Character {
class SoldierController;
}

namespace Factory::Character::CharacterState {

class StateMachine;

// What a base soldier does during one stretch of its life.
class StateBase {
public:
    StateBase(SoldierController& soldier, StateMachine& stateMachine)
        : soldier(soldier), stateMachine(stateMachine) {}
    virtual ~StateBase() = default;

    virtual CharacterStateType OnStateType() const = 0;
    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual void OnUpdate() {}

protected:
    SoldierController& soldier;
    StateMachine& stateMachine;
};

}  // namespace Factory::Character::CharacterState
