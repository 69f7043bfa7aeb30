/*
 * Adds the components of the battle, from level and castle to units, skills and enemies, to the
 * registry that Boot::Components fills.
 */
#include "app/Components.h"
#include "puzzle/enemies/Boss.h"
#include "puzzle/enemies/Bullet.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/field/Portal.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/reactions/ElementalReaction.h"
#include "puzzle/reactions/ReactionText.h"
#include "puzzle/skills/SkillController.h"
#include "puzzle/skills/SkillScopeDamage.h"
#include "puzzle/skills/SkillScopeSlowDown.h"
#include "puzzle/skills/SkillScopeSustainedDamage.h"
#include "puzzle/units/AnimationMethod.h"
#include "puzzle/units/SoldierAttackState.h"
#include "puzzle/units/SoldierCharacter.h"

void Boot::RegisterBattle(Engine::Registry& registry) {
    registry.Add<Zumblo::Level::LevelManager, Castle, Portal, Zumblo::PathWay>();
    // AnimationMethod is declared under puzzle/units although its namespace begins with Factory,
    // so it belongs to this list.
    registry.Add<Factory::Character::Animation::AnimationMethod, SoldierAttackState>();
    {
        using namespace Zumblo::Soldier;
        // Each block limits its using directive to one call, so that equal names in the namespaces
        // can't become ambiguous.
        registry.Add<SoldierCharacter, ElementalReaction, ReactionText>();
    }
    {
        using namespace Zumblo::Soldier::Skill;
        registry.Add<SkillController, SkillScopeDamage, SkillScopeSlowDown, SkillScopeSustainedDamage>();
    }
    {
        using namespace Zumblo::Enemy;
        registry.Add<EnemyManager, EnemyCharacter, Boss, Bullet, ThrowingObject>();
    }
}
