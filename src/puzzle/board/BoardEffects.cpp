/*
 * Places pooled battle effects on the board, one for a removed row and one that slides down with a
 * hard drop.
 */
#include "puzzle/board/BoardEffects.h"

#include "engine/motion/Tweens.h"
#include "puzzle/units/BattleEffects.h"

using namespace Engine;

namespace Zumblo::BoardEffects {
namespace {

constexpr float kRowScale = 0.4f;
constexpr float kDropSeconds = 0.05f;
constexpr float kDropLingerSeconds = 0.2f;

}  // namespace

void RowRemoved(Vec2 rowCentre) { BattleEffects::Show("ZumbloRemove", rowCentre).SetScale(kRowScale); }

void Dropped(Vec2 from, float toY) {
    Node& effect = BattleEffects::Show("ZumbloDownEffect", from);
    // The node is switched off 0.25 seconds after the start: 0.05 to reach `toY`, then 0.2 at
    // rest.
    Tweens::Sequence(effect)
        .RealTime()
        .Append(Tweens::WorldMoveY(effect, toY, kDropSeconds))
        .AppendInterval(kDropLingerSeconds)
        .OnComplete([&effect] { effect.SetActive(false); });
}

}  // namespace Zumblo::BoardEffects
