#include "app/Components.h"
#include "puzzle/enemies/Boss.h"
#include "puzzle/enemies/Bullet.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/field/Portal.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/reactions/ElementalReaction.h"
#include "puzzle/reactions/ReactionText.h"
#include "puzzle/units/AnimationMethod.h"
#include "puzzle/units/SoldierAttackState.h"
#include "puzzle/units/SoldierCharacter.h"

void Boot::RegisterBattle(Engine::Registry& registry) {
    registry.Add<Zumblo::Level::LevelManager, Castle, Portal, Zumblo::PathWay>();
    registry.Add<Factory::Character::Animation::AnimationMethod, SoldierAttackState>();
    {
        using namespace Zumblo::Soldier;
        registry.Add<SoldierCharacter, ElementalReaction, ReactionText>();
    }
    {
        using namespace Zumblo::Enemy;
        registry.Add<EnemyManager, EnemyCharacter, Boss, Bullet, ThrowingObject>();
    }
}
