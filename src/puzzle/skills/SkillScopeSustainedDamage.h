#pragma once

#include "engine/scene/Component.h"

namespace Zumblo::Soldier::Skill {

// Sits on an effect that hurts the enemies around it again and again, for as long as it is shown.
class SkillScopeSustainedDamage : public Engine::Component {
public:
    // The first hit comes at once, and the others every `time` real seconds.
    void Begin(int damage, float time);

private:
    Engine::Routine Repeat(int damage, float time);
};

}  // namespace Zumblo::Soldier::Skill
