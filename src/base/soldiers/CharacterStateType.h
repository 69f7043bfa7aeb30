#pragma once

namespace Factory::Character {

// The steps of a base soldier's life. Idle, GotoQueue, Battle, Die and Leave also name its state objects.
enum class CharacterStateType {
    Idle,
    GotoQueue,
    QueuingUp,
    QueuingComplete,
    Preparing,
    GotoBattle,
    Battle,
    Die,
    Leave
};

enum class CharacterDirection { Left, Right };

}  // namespace Factory::Character
