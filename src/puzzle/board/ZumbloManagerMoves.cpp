/*
 * Turns key presses into moves of the falling piece and settles it once it can go no lower.
 * Sideways moves and turns are worked out against the grid and then reset the ghost. A failed step
 * down and an instant fall both end in Lock, which hands the piece to the grid and goes on to
 * Overflow or to the line check.
 */
#include "core/audio/Audio.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Ghost.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"

using namespace Engine;
using Audio::AudioType;

// The falling piece: the keys, its moves and turns, and where it comes to rest.
namespace Zumblo {
namespace {

constexpr float kDropShake = 0.2f;

}  // namespace

void ZumbloManager::ReadKeys() {
    // The first pressed key in this order wins, so one call acts on one key at most.
    if (Input::KeyPressed(KeyCode::Left)) return MoveLeft();
    if (Input::KeyPressed(KeyCode::Right)) return MoveRight();
    if (Input::KeyPressed(KeyCode::Up)) return TurnRotate();
    if (Input::KeyPressed(KeyCode::Down)) return InstantFall();
}

bool ZumbloManager::CanMove() const {
    return selectedBlock && GameManager::IsRunGoing() && Time::Scale() > 0;
}

void ZumbloManager::MoveSideways(int columns) {
    if (!CanMove()) return;
    Audio::Play(AudioType::Swipe);
    selectedBlock->TryMove(grid, {columns, 0});
    ghost->Reset();
}

void ZumbloManager::TurnRotate() {
    if (!CanMove() || fallLock) return;
    Audio::Play(AudioType::Rotate);
    selectedBlock->Rotate(grid, isClockwise);
    ghost->Reset();
}

void ZumbloManager::FallDown() {
    if (CanMove() && !selectedBlock->TryMove(grid, {0, -1})) Lock();
}

void ZumbloManager::InstantFall() {
    if (!CanMove() || fallLock) return;
    // While this holds, neither a turn nor another instant fall gets through.
    fallLock = true;
    previousTime = 0;
    const Vec2 start = selectedBlock->Pivot();
    selectedBlock->Move(grid.Drop(selectedBlock->Slots()));
    BoardEffects::Dropped(start, selectedBlock->GetNode().Position().y + 1);
    Shake(kDropShake);
    Lock();
}

void ZumbloManager::Lock() {
    // The member is emptied before the cells are added, so CanMove answers false from here on and
    // no key can shift a settled piece.
    std::exchange(selectedBlock, nullptr)->AddToGrid(grid);
    Audio::Play(AudioType::Stop);
    ghost->Hide();
    if (!grid.IsRowEmpty(BoardGrid::kHeight - 1)) return Overflow();
    CheckForLines();
}

// Cells have come up from below: the falling piece rides on them.
void ZumbloManager::LiftPiece() {
    if (selectedBlock && !grid.Fits(selectedBlock->Slots())) {
        selectedBlock->Move({0, 1});
        if (!grid.Fits(selectedBlock->Slots())) Overflow();
    }
    ghost->Reset();
}

}  // namespace Zumblo
