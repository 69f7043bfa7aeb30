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
    // One that turns is drawn pointing right.
    enum Pose { Upright, Turned };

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
