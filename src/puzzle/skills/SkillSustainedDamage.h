#pragma once

#include "puzzle/skills/TimedSkill.h"

namespace Zumblo::Soldier::Skill {

// Burns its carrier every two seconds until its time has run out, and at least once.
class SkillSustainedDamage : public TimedSkill {
private:
    float Interval() const override { return 2; }
    bool Act() override;
};

}  // namespace Zumblo::Soldier::Skill
