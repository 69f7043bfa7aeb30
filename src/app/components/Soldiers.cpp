#include "app/Components.h"
#include "soldiers/SoldierManager.h"

void Boot::RegisterSoldiers(Engine::Registry& registry) {
    using namespace Soldier;
    registry.Add<SoldierManager>();
}
