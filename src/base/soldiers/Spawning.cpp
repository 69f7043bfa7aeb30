#include "base/soldiers/Spawning.h"

#include "base/map/FactoryManager.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/scene/Node.h"

using namespace Engine;
using Manager::ResourceManager;

namespace Factory {
namespace {

constexpr float kSoldierEffectScale = 2;

Node& Spawn(const std::string& name, const Template* source, Node& parent, Vec2 worldPosition, float scale) {
    Node& object = ObjectPool::Instance().Spawn(name, source, parent.ToLocal(worldPosition), parent);
    object.SetScale(scale);
    return object;
}

}  // namespace

Node& SpawnWorldItem(const std::string& name, Vec2 worldPosition) {
    return Spawn(name, ResourceManager::GetUiItem(name), *FactoryManager::Instance()->WorldCanvas,
                 worldPosition, 1);
}

void SpawnSoldierEffect(const std::string& name, Vec2 worldPosition) {
    Spawn(name, ResourceManager::GetEffect(name), *FactoryManager::Instance()->ResourceParent, worldPosition,
          kSoldierEffectScale);
}

}  // namespace Factory
