/*
 * Places skill effects in the world: above a unit, or ahead of a soldier according to where it is
 * heading. The aimed effect supplies the distances and the pose, and the heading decides which
 * distance counts and whether the picture is mirrored or turned.
 */
#include "puzzle/skills/SkillEffects.h"

#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/SoldierCharacter.h"

using namespace Engine;

namespace Zumblo::Soldier::Skill {
namespace {

// Of a unit's middle, above its feet.
constexpr float kBodyHeight = 0.5f;

// A sideways distance of 1.5 gives {-1.5, 0.5} when heading left and {1.5, 0.5} otherwise. Up and
// down leave out the body height, as their distance is already vertical.
Vec2 OffsetOf(const AimedEffect& aimed, Direction heading) {
    if (heading == Direction::Up) return {0, aimed.up};
    if (heading == Direction::Down) return {0, -aimed.down};
    return {heading == Direction::Left ? -aimed.sideways : aimed.sideways, kBodyHeight};
}

}  // namespace

Node& ShowAbove(const std::string& name, const CharaAttr& unit, float scale) {
    return BattleEffects::ShowSkill(name, unit.GetNode().Position() + Vec2{0, kBodyHeight}, scale);
}

Node& ShowAhead(const AimedEffect& aimed, const SoldierCharacter& soldier) {
    const Direction heading = soldier.GetNextPositionDirection();
    const Vec2 offset = OffsetOf(aimed, heading);
    Node& effect = BattleEffects::ShowSkill(aimed.name, soldier.GetNode().Position() + offset);
    // An upright effect is moved ahead but neither mirrored nor turned.
    if (aimed.pose == AimedEffect::Upright) return effect;
    if (heading == Direction::Left) effect.SetScale({-1, 1});
    if (aimed.pose == AimedEffect::Turned) {
        const bool isVertical = heading == Direction::Up || heading == Direction::Down;
        // Sideways the angle is set to 0, because the body height in the offset would tilt the
        // effect.
        effect.SetRotation(isVertical ? offset.Angle() : 0);
    }
    return effect;
}

void CreateThunder(CharaAttr& target, int damage) {
    // Shown at the unit's own position, without the body height that ShowAbove adds.
    BattleEffects::ShowSkill("SkillThunder", target.GetNode().Position());
    target.Hurt(damage);
}

}  // namespace Zumblo::Soldier::Skill
