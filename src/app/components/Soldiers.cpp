/*
 * Adds the soldier manager, card and model component types to the registry. SoldierCardBase has no
 * include of its own and arrives through one of the others.
 */
#include "app/Components.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/cards/SoldierBattleCard.h"
#include "soldiers/cards/SoldierCard.h"
#include "soldiers/cards/SoldierMainModel.h"

void Boot::RegisterSoldiers(Engine::Registry& registry) {
    using namespace Soldier;
    registry.Add<SoldierManager, SoldierCardBase, SoldierCard, SoldierBattleCard, SoldierMainModel>();
}
