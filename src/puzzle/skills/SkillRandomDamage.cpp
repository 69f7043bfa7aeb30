/*
 * Strikes one randomly picked enemy per act with the carrier's amount; with no enemy on the field
 * the act is skipped and the skill waits for its next interval.
 */
#include "puzzle/skills/SkillRandomDamage.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "puzzle/skills/SkillEffects.h"
#include "puzzle/units/UnitTags.h"

namespace Zumblo::Soldier::Skill {

bool SkillRandomDamage::Act() {
    const std::vector<Engine::Node*> enemies = Engine::Scene::Current().FindWithTag(UnitTags::kEnemy);
    if (enemies.empty()) return true;
    CreateThunder(Engine::Random::Pick(enemies)->Require<CharaAttr>(), amount);
    return !character->IsDead;
}

}  // namespace Zumblo::Soldier::Skill
