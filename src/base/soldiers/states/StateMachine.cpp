/*
 * Keeps one state object for each type and passes control between them.
 */
#include "base/soldiers/states/StateMachine.h"

namespace Factory::Character::CharacterState {

void StateMachine::Register(std::unique_ptr<StateBase> stateBase) {
    const CharacterStateType type = stateBase->OnStateType();
    characterStates[type] = std::move(stateBase);
}

void StateMachine::Init(CharacterStateType stateType) {
    // Set before EnterState, because a state may change state from within it, as IdleStateBase
    // does. An unregistered type makes at() throw.
    CurrentCharacterStateBase = characterStates.at(stateType).get();
    CurrentCharacterStateBase->EnterState();
}

void StateMachine::ChangeState(CharacterStateType stateType) {
    CurrentCharacterStateBase->ExitState();
    Init(stateType);
}

}  // namespace Factory::Character::CharacterState
