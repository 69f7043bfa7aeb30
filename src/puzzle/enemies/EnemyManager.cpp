/*
 * Slows or freezes the units that carry the enemy tag at the moment of the call.
 */
#include "puzzle/enemies/EnemyManager.h"

#include "engine/scene/Scene.h"
#include "puzzle/enemies/EnemyCharacter.h"
#include "puzzle/talents/TalentManager.h"
#include "puzzle/units/UnitTags.h"

using namespace Engine;

namespace Zumblo::Enemy {

void EnemyManager::UpdateSpeedMul() {
    // A talent value of 0.2 gives 0.8. It is stored before the loop, because UpdateSpeed reads it
    // back.
    speedMul = 1 - Talent::TalentManager::Instance()->TalentDictionary[Talent::TalentType::EnemySlowly];
    for (const Node* enemy : Scene::Current().FindWithTag(UnitTags::kEnemy))
        enemy->Require<EnemyCharacter>().UpdateSpeed();
}

void EnemyManager::FreezeAllEnemies(float freezeTime) {
    if (freezeTime <= 0) return;
    for (const Node* enemy : Scene::Current().FindWithTag(UnitTags::kEnemy))
        enemy->Require<EnemyCharacter>().Freeze(freezeTime);
}

}  // namespace Zumblo::Enemy
