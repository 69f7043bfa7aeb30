/*
 * Shows the unlock price of an unbuilt plot and, while it is for sale, recolours it on every money
 * refresh that BaseAction signals. Show stores the price first, because the later refreshes read
 * it from the field.
 */
#include "base/buildings/SaleSign.h"

#include "core/BaseAction.h"
#include "core/amount/CoinUnit.h"
#include "economy/AssetManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Factory::Building {
namespace {

constexpr Color kShortOfMoney{1, 0.25f, 0.25f};

}  // namespace

void SaleSign::Bind(Binder& bind) {
    bind.Field("upgradeMoneyText", upgradeMoneyText);
    bind.Field("padlock", padlock);
    bind.Field("anim", anim);
}

void SaleSign::Show(const BigDecimal& unlockPrice, bool isForSale) {
    price = unlockPrice;
    upgradeMoneyText->SetText(Utils::CoinUnit(price, true));
    padlock->SetActive(!isForSale);
    // Show may run again on the same sign, so the old subscription goes first. A sign that is not
    // for sale stays without one and keeps its last colour.
    BaseAction::OnRefreshMoneyState.Remove(*this);
    if (!isForSale) return;
    RefreshPriceColor();
    BaseAction::OnRefreshMoneyState.Add(*this, [this] { RefreshPriceColor(); });
}

void SaleSign::RefreshPriceColor() {
    const bool isEnoughMoney = Asset::AssetManager::Instance()->IsEnoughMoney(price);
    upgradeMoneyText->color = isEnoughMoney ? kWhite : kShortOfMoney;
    anim->SetBool("Affordable", isEnoughMoney);
}

}  // namespace Factory::Building
