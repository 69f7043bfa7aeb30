/*
 * Takes effects from the object pool and puts them below the run's resource parent; the two public
 * calls differ in the folder they load from.
 */
#include "puzzle/units/BattleEffects.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "puzzle/flow/MainManager.h"

using namespace Engine;
using Manager::ResourceManager;

namespace Zumblo::BattleEffects {
namespace {

Node& Place(const std::string& name, const Template* source, Vec2 position) {
    Node& parent = *Main::MainManager::Instance()->ResourceParent;
    // The position comes in world terms, while the spawned node needs one relative to its parent.
    return ObjectPool::Instance().Spawn(name, source, parent.ToLocal(position), parent);
}

}  // namespace

Node& Show(const std::string& name, Vec2 position) {
    return Place(name, ResourceManager::GetEffect(name), position);
}

Node& ShowSkill(const std::string& name, Vec2 position, float scale) {
    Node& effect = Place(name, ResourceManager::GetSoldierSkill(name), position);
    // Set even when it is 1, as a pooled node may still have the scale of its last use.
    effect.SetScale(scale);
    return effect;
}

}  // namespace Zumblo::BattleEffects
