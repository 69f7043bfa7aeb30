#pragma once

#include "puzzle/skills/TimedSkill.h"

namespace Zumblo::Soldier::Skill {

// Calls thunder down on a random enemy of the wave at intervals. The boss is never struck.
class SkillRandomDamage : public TimedSkill {
private:
    bool Act() override;
};

}  // namespace Zumblo::Soldier::Skill
