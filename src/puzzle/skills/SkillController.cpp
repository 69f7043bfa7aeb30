#include "puzzle/skills/SkillController.h"

#include "puzzle/skills/SkillCast.h"
#include "puzzle/units/SoldierCharacter.h"

using namespace Engine;
using Soldier::SkillTriggerTime;

namespace Zumblo::Soldier::Skill {

void SkillController::ReleaseSkill(SkillTriggerTime triggerTime) {
    auto& soldier = GetNode().Require<SoldierCharacter>();
    if (soldier.IsDead && triggerTime != SkillTriggerTime::Dead) return;
    Guarded([&] {
        try {
            for (const ::Soldier::SoldierSkill& skill : skillList) {
                if (skill.triggerTime == triggerTime && !skill.effects.empty())
                    SkillCast(soldier, skill).Run();
            }
        } catch (const SkillCast::NoTarget&) {
            // Not a fault of the content: a soldier that a boss shoots down is fighting nobody.
            Log::Info("a skill found no target");
        }
    });
}

}  // namespace Zumblo::Soldier::Skill
