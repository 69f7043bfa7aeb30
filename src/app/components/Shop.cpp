/*
 * Adds the coin, diamond and daily special component types of the shop to the registry.
 */
#include "app/Components.h"
#include "shop/store/ShopCoinItemView.h"
#include "shop/store/ShopDiamondItemView.h"
#include "shop/store/special/EveryDaySpecial.h"

void Boot::RegisterShop(Engine::Registry& registry) {
    using namespace Store;
    registry.Add<ShopCoinItemView, ShopDiamondItemView, Special::EveryDaySpecial>();
}
