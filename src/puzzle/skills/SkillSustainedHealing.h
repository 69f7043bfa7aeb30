#pragma once

#include "puzzle/skills/TimedSkill.h"

namespace Zumblo::Soldier::Skill {

// Heals its carrier at intervals until the carrier dies.
class SkillSustainedHealing : public TimedSkill {
private:
    bool Act() override;
};

}  // namespace Zumblo::Soldier::Skill
