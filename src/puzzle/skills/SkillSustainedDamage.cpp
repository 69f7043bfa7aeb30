/*
 * Each act takes the two-second interval off the countdown before it burns, so a time of 5 leaves
 * 3, 1 and then -1: three burns, unless the carrier dies first.
 */
#include "puzzle/skills/SkillSustainedDamage.h"

#include "puzzle/skills/SkillEffects.h"

namespace Zumblo::Soldier::Skill {

bool SkillSustainedDamage::Act() {
    countdown -= Interval();
    character->Hurt(amount);
    ShowAbove("SkillBurning", *character);
    return !character->IsDead && countdown > 0;
}

}  // namespace Zumblo::Soldier::Skill
