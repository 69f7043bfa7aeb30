#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Zumblo::Soldier {
class CharaAttr;
class SoldierCharacter;
}  // namespace Zumblo::Soldier

// Where the skills put their effects, all of which come from the soldier-skill folder.
namespace Zumblo::Soldier::Skill {

// An effect that goes ahead of a soldier, with how far ahead for each way that the soldier may be heading.
struct AimedEffect {
    // One that is mirrored or turns is drawn pointing right, and mirrored when the soldier heads left; one
    // that turns is also turned up or down with the road, while a mirrored one stays upright, as what falls
    // from the sky does.
    enum Pose { Upright, Mirrored, Turned };

    const char* name;
    float up;
    float down;
    float sideways;
    Pose pose;
};

Engine::Node& ShowAbove(const std::string& name, const CharaAttr& unit, float scale = 1);
Engine::Node& ShowAhead(const AimedEffect& aimed, const SoldierCharacter& soldier);
// Strikes the unit with a bolt from the sky.
void CreateThunder(CharaAttr& target, int damage);

}  // namespace Zumblo::Soldier::Skill
