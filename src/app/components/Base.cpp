/*
 * Adds the components of the base, from its map and camera to its events and offline part, to the
 * registry that Boot::Components fills.
 */
#include "app/Components.h"
#include "base/camera/CameraManager.h"
#include "base/enemies/EnemyHealthBar.h"
#include "base/enemies/EnemyManager.h"
#include "base/events/EventItem.h"
#include "base/events/EventManager.h"
#include "base/events/SpecialSkillManager.h"
#include "base/map/FactoryManager.h"
#include "base/map/FactoryMapManager.h"
#include "base/map/LevelConfig.h"
#include "base/map/Scenery.h"
#include "base/offline/OfflineManager.h"

void Boot::RegisterBase(Engine::Registry& registry) {
    using namespace Factory;
    registry.Add<FactoryManager, LevelConfig, Manager::CameraManager>();
    registry.Add<Factory::Map::FactoryMapManager, Factory::Map::Scenery>();
    // This EnemyManager comes from base/enemies; RegisterBattle adds another class of that name
    // from puzzle/enemies.
    registry.Add<Enemy::EnemyManager, Enemy::EnemyController, Enemy::EnemyHealthBar>();
    registry.Add<GameEvent::EventManager, GameEvent::EventItem, GameEvent::SpecialSkillManager>();
    registry.Add<Offline::OfflineManager>();
}
