/*
 * Adds the component types of the base map: barracks, element machines, soldiers, team list and
 * statistics. Some classes have no include of their own; BarracksController, for one, comes in
 * through BarracksManager.h. The nested namespaces Barracks and ElementMachine are found through
 * the using-directive for Factory::Building, so they stay written out in the list.
 */
#include "app/Components.h"
#include "base/barracks/BarracksLocation.h"
#include "base/barracks/BarracksManager.h"
#include "base/buildings/SaleSign.h"
#include "base/machines/ElementMachineManager.h"
#include "base/soldiers/HealthBar.h"
#include "base/soldiers/SoldierController.h"
#include "base/soldiers/SoldierLeave.h"
#include "base/statistics/StatisticsManager.h"
#include "base/team/SoldierList.h"

void Boot::RegisterWorks(Engine::Registry& registry) {
    using namespace Factory::Building;
    using namespace Factory::Character;
    registry.Add<SaleSign>();
    registry.Add<Barracks::BarracksController>();
    registry.Add<Barracks::BarracksLocation>();
    registry.Add<Barracks::BarracksManager>();
    registry.Add<Barracks::Queue>();
    registry.Add<ElementMachine::ElementMachineController>();
    registry.Add<ElementMachine::ElementMachineManager>();
    registry.Add<SoldierController>();
    registry.Add<SoldierLeave>();
    registry.Add<HealthBar>();
    registry.Add<Factory::Soldier::SoldierList>();
    registry.Add<Factory::Soldier::FactorySoldierCard>();
    registry.Add<Factory::Statistics::StatisticsManager>();
}
