#include "puzzle/board/Block.h"

#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Zumblo::Block {
namespace {

constexpr float kFlashAlpha = 0.75f;
constexpr float kFlashSeconds = 0.25f;

}  // namespace

void Block::Bind(Binder& bind) { bind.Field("flash", flash); }

void Block::OnEnable() { flash->color.a = 0; }

void Block::SetSoldier() {}

void Block::Flash() {
    flash->color.a = kFlashAlpha;
    Tweens::Fade(*flash, 0, kFlashSeconds).RealTime();
}

void Block::Clear() { GetNode().SetActive(false); }

void Block::ClearAll() { GetNode().SetActive(false); }

}  // namespace Zumblo::Block
