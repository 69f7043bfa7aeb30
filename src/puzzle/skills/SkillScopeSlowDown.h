#pragma once

#include "puzzle/skills/NearbyEnemies.h"
#include "puzzle/units/CharaAttr.h"

namespace Zumblo::Soldier::Skill {

// Sits on an effect that slows the enemies around it.
class SkillScopeSlowDown : public Engine::Component {
public:
    void SetScopeSlowDown(float value, float time, int max = kNoLimit) const {
        for (CharaAttr* unit : NearbyEnemies::Find(GetNode().Position(), kAreaRadius, max).units)
            unit->SlowDown(value, time);
    }
};

}  // namespace Zumblo::Soldier::Skill
