/*
 * Adds the next-day retention and sign-in component types to the registry.
 */
#include "app/Components.h"
#include "shop/retain/RetainNextDay.h"
#include "shop/signin/SignInManager.h"

void Boot::RegisterDaily(Engine::Registry& registry) {
    registry.Add<Store::Retain::RetainNextDay>();
    registry.Add<Ui::SignInManager>();
}
