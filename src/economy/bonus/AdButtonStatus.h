#pragma once

#include "engine/scene/Component.h"

namespace Controller {

// Sits on every bonus button. The button is always ready, and wears a coupon in place of the bonus sign while
// the player holds one. Pressing it never spends the coupon.
class AdButtonStatus : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

}  // namespace Controller
