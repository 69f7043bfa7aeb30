/*
 * Adds the store manager and the component types of the every-day and seven-day offers, one type
 * per call. Both offer namespaces are open at once, so a class name that came to exist in both
 * would be ambiguous here and would need its namespace written out.
 */
#include "app/Components.h"
#include "shop/day7/ActivityLevelRewardItemView.h"
#include "shop/day7/Day7DialogView.h"
#include "shop/day7/Day7Manager.h"
#include "shop/day7/Day7TaskItemView.h"
#include "shop/day7/TabView.h"
#include "shop/everyday/EveryDayDialogView.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/everyday/EveryDayPackItemView.h"
#include "shop/everyday/RechargeItemView.h"
#include "shop/store/StoreManager.h"

void Boot::RegisterEvents(Engine::Registry& registry) {
    using namespace Store::Day7;
    using namespace Store::EveryDay;
    registry.Add<Store::StoreManager>();
    registry.Add<EveryDayManager>();
    registry.Add<EveryDayDialogView>();
    registry.Add<EveryDayPackItemView>();
    registry.Add<RechargeItemView>();
    registry.Add<Day7Manager>();
    registry.Add<Day7DialogView>();
    registry.Add<Day7TaskItemView>();
    registry.Add<ActivityLevelRewardItemView>();
    registry.Add<TabView>();
}
