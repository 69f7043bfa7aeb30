/*
 * Keeps a button's `interactable` in step with a condition that `Watch` stores and `Ask`
 * evaluates, listening to the wallet only while enabled.
 */
#include "economy/assets/PriceGate.h"

#include "core/BaseAction.h"
#include "engine/widgets/Button.h"

using namespace Engine;

namespace Asset {

void PriceGate::Watch(Button& button, std::function<bool()> canPay) {
    PriceGate* gate = button.GetNode().Get<PriceGate>();
    if (!gate) {
        gate = &button.GetNode().Add<PriceGate>();
        // Added only along with a new gate, as a second handler would click twice for one refused
        // press.
        button.onRefused.Add(*gate, [&button] { button.Click(); });
    }
    gate->canPay = std::move(canPay);
    gate->Ask();
}

void PriceGate::OnEnable() {
    BaseAction::OnWalletChange.Add(*this, [this] { Ask(); });
    Ask();
}

void PriceGate::OnDisable() { BaseAction::OnWalletChange.Remove(*this); }

void PriceGate::Ask() const {
    if (canPay) GetNode().Require<Button>().interactable = canPay();
}

}  // namespace Asset
