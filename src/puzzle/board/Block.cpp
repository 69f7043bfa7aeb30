/*
 * Shows the flash that a locking cell gives, and parts the cell from its rider in one of two ways.
 * Clear lets the soldier walk on with MoveDown, while ClearAll resets it; both switch the cell's
 * node off.
 */
#include "puzzle/board/Block.h"

#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "puzzle/units/SoldierCharacter.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

namespace Zumblo::Block {
namespace {

constexpr float kFlashAlpha = 0.75f;
constexpr float kFlashSeconds = 0.25f;

}  // namespace

void Block::Bind(Binder& bind) { bind.Field("flash", flash); }

void Block::OnEnable() { flash->color.a = 0; }

void Block::SetSoldier() {
    SoldierCharacter = ::Soldier::SoldierManager::Instance()->GetSoldier();
    SoldierCharacter->SetBlock(*this);
}

void Block::Flash() {
    flash->color.a = kFlashAlpha;
    Tweens::Fade(*flash, 0, kFlashSeconds).RealTime();
}

void Block::Clear() {
    GetNode().SetActive(false);
    // The reference is emptied before the call, so a repeated Clear finds no soldier to send off.
    if (SoldierCharacter) std::exchange(SoldierCharacter, nullptr)->MoveDown();
}

void Block::ClearAll() {
    if (SoldierCharacter) std::exchange(SoldierCharacter, nullptr)->ResetModel();
    GetNode().SetActive(false);
}

}  // namespace Zumblo::Block
