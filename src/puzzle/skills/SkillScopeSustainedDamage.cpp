/*
 * Searches anew before each round of hits, so enemies that walk in later are hurt and those that
 * have left are not.
 */
#include "puzzle/skills/SkillScopeSustainedDamage.h"

#include "engine/scene/Routine.h"
#include "puzzle/skills/NearbyEnemies.h"
#include "puzzle/units/CharaAttr.h"

using namespace Engine;

namespace Zumblo::Soldier::Skill {

void SkillScopeSustainedDamage::Begin(int damage, float time) { StartRoutine(Repeat(damage, time)); }

Routine SkillScopeSustainedDamage::Repeat(int damage, float time) {
    while (true) {
        const NearbyEnemies found = NearbyEnemies::Find(GetNode().Position(), kAreaRadius);
        for (CharaAttr* unit : found.units) unit->Hurt(damage);
        // Tested after the hits, so what a shortened search did find is still hurt once before the
        // routine ends.
        if (found.isCutShort) co_return;
        co_await Wait{time, TimeKind::Real};
    }
}

}  // namespace Zumblo::Soldier::Skill
