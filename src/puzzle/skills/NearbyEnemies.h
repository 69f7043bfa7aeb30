#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Zumblo::Soldier {
class CharaAttr;
}

namespace Zumblo::Soldier::Skill {

// How far every area of a skill or a reaction reaches, in world units.
inline constexpr float kAreaRadius = 2;
inline constexpr int kNoLimit = -1;

// The living enemies, the boss among them, that touch a circle, in the order in which they entered the field.
struct NearbyEnemies {
    std::vector<CharaAttr*> units;
    // The search stops at anything on the enemies' layer that is not a unit.
    bool isCutShort = false;

    static NearbyEnemies Find(Engine::Vec2 centre, float radius, int max = kNoLimit);
};

}  // namespace Zumblo::Soldier::Skill
