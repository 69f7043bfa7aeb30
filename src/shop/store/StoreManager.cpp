#include "shop/store/StoreManager.h"

#include "shop/day7/Day7Manager.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/monthlycard/MonthlyCardManager.h"

namespace Store {

void StoreManager::OnStart() {
    EveryDay::EveryDayManager::Instance()->Init();
    Day7::Day7Manager::Instance()->Init();
    MonthlyCard::MonthlyCardManager::Instance()->Init();
}

}  // namespace Store
