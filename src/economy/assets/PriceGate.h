#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Asset {

// Dims a button that pays while the wallet can't pay, so that it looks live exactly when a press buys. The
// condition is asked again whenever coins or diamonds change and whenever the button comes into view. A press
// while it is dimmed runs the button's action all the same, and its spend request then says what is missing.
class PriceGate : public Engine::Component {
public:
    // Gates the button, the first time, and asks the new condition at once.
    static void Watch(Engine::Button& button, std::function<bool()> canPay);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Ask() const;

    std::function<bool()> canPay;
};

}  // namespace Asset
