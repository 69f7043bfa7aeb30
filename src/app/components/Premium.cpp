/*
 * Adds the piggy bank, first recharge and monthly card component types to the registry, naming the
 * nested namespaces relative to Store.
 */
#include "app/Components.h"
#include "shop/firstrecharge/FirstRechargeManager.h"
#include "shop/monthlycard/MonthlyCardItem.h"
#include "shop/monthlycard/MonthlyCardManager.h"
#include "shop/piggy/PiggyBank.h"

void Boot::RegisterPremium(Engine::Registry& registry) {
    using namespace Store;
    registry.Add<PiggyBank, FirstRecharge::FirstRechargeManager>();
    registry.Add<MonthlyCard::MonthlyCardManager, MonthlyCard::MonthlyCardItem>();
}
