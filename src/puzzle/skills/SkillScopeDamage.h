#pragma once

#include "puzzle/skills/NearbyEnemies.h"
#include "puzzle/units/CharaAttr.h"

namespace Zumblo::Soldier::Skill {

// Sits on an effect that hurts the enemies around it.
class SkillScopeDamage : public Engine::Component {
public:
    void SetDamage(int damage, int max = kNoLimit) const {
        for (CharaAttr* unit : NearbyEnemies::Find(GetNode().Position(), kAreaRadius, max).units)
            unit->Hurt(damage);
    }
};

}  // namespace Zumblo::Soldier::Skill
