#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "soldiers/catalogue/SoldierSkill.h"

namespace Zumblo::Soldier::Skill {

// Sits on a soldier, holds the skills that it has unlocked, and fires them at the moments of its battle.
class SkillController : public Engine::Component {
public:
    void Reset() { skillList.clear(); }
    void SkillInit(const ::Soldier::SoldierSkill& skill) { skillList.push_back(skill); }
    // Fires the skills of that moment in order, up to the first that fails. A dead soldier has only `Dead`.
    void ReleaseSkill(::Soldier::SkillTriggerTime triggerTime);

private:
    std::vector<::Soldier::SoldierSkill> skillList;
};

}  // namespace Zumblo::Soldier::Skill
