/*
 * Looks for death before healing, so a dead carrier ends the skill without one last heal or
 * effect.
 */
#include "puzzle/skills/SkillSustainedHealing.h"

#include "puzzle/skills/SkillEffects.h"

namespace Zumblo::Soldier::Skill {

bool SkillSustainedHealing::Act() {
    if (character->IsDead) return false;
    character->Recover(amount);
    ShowAbove("SkillSustainedHealing", *character);
    return true;
}

}  // namespace Zumblo::Soldier::Skill
