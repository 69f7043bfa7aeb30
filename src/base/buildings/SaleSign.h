#pragma once

#include "core/amount/BigDecimal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Label;
}  // namespace Engine

namespace Factory::Building {

// The price on the plot of a building that isn't built. Once the building is for sale the price is red
// while the player is short of it, and the sign beckons while they are not.
class SaleSign : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void Show(const BigDecimal& unlockPrice, bool isForSale);

private:
    void RefreshPriceColor();

    Engine::Ref<Engine::Label> upgradeMoneyText;
    Engine::Ref<Engine::Node> padlock;
    Engine::Ref<Engine::Animator> anim;
    BigDecimal price;
};

}  // namespace Factory::Building
