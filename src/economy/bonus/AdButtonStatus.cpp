/*
 * Shows the coupon icon on a bonus button while the coupon count is above zero, and the ad icon
 * otherwise. It listens for refresh events only while enabled, so enabling also refreshes, to
 * catch up.
 */
#include "economy/bonus/AdButtonStatus.h"

#include "core/BaseAction.h"
#include "economy/AssetManager.h"
#include "engine/widgets/Button.h"

namespace Controller {

void AdButtonStatus::OnEnable() {
    // The event's flag is ignored, as `Refresh` reads the count itself.
    BaseAction::OnRefreshAdBtn.Add(*this, [this](bool) { Refresh(); });
    BaseAction::OnRefreshAdBtnCoupon.Add(*this, [this] { Refresh(); });
    Refresh();
}

void AdButtonStatus::OnDisable() {
    BaseAction::OnRefreshAdBtn.Remove(*this);
    BaseAction::OnRefreshAdBtnCoupon.Remove(*this);
}

void AdButtonStatus::Refresh() {
    const bool hasCoupon = Asset::AssetManager::Instance()->ADCoupon() > 0;
    GetNode().Require<Engine::Button>().interactable = true;
    GetNode().At("AdIcon").SetActive(!hasCoupon);
    GetNode().At("AdCouponIcon").SetActive(hasCoupon);
}

}  // namespace Controller
