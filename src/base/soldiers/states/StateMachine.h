#pragma once

#include <map>
#include <memory>

#include "base/soldiers/states/StateBase.h"

namespace Factory::Character::CharacterState {

// The states of one soldier, which last through all its lives in the pool.
class StateMachine {
public:
    void Register(std::unique_ptr<StateBase> stateBase);
    // Enters a state without leaving one.
    void Init(CharacterStateType stateType);
    void ChangeState(CharacterStateType stateType);

    StateBase* CurrentCharacterStateBase = nullptr;

private:
    std::map<CharacterStateType, std::unique_ptr<StateBase>> characterStates;
};

}  // namespace Factory::Character::CharacterState
