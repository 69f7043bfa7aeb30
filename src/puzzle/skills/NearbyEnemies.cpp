/*
 * Collects the units on the enemies' layer that touch a circle, up to a limit.
 */
#include "puzzle/skills/NearbyEnemies.h"

#include "core/Config.h"
#include "engine/world/Physics.h"
#include "puzzle/units/CharaAttr.h"

using namespace Engine;

namespace Zumblo::Soldier::Skill {

NearbyEnemies NearbyEnemies::Find(Vec2 centre, float radius, int max) {
    NearbyEnemies found;
    for (const Collider* collider : Physics::OverlapCircle(centre, radius, Config::LayerMaskEnemy)) {
        auto* unit = collider->GetNode().Get<CharaAttr>();
        found.isCutShort = !unit;
        // Units found before this point are kept.
        if (found.isCutShort) break;
        found.units.push_back(unit);
        // Tested after a unit is added, so a limit works from 1 up; kNoLimit is -1, which no size
        // equals.
        if (std::ssize(found.units) == max) break;
    }
    return found;
}

}  // namespace Zumblo::Soldier::Skill
