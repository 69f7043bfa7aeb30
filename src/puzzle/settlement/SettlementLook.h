#pragma once

namespace Zumblo::SettlementLook {

// What the revive panel and the result panels share.
inline constexpr float kDimmerAlpha = 0.7f;
inline constexpr float kStepSeconds = 0.3f;

}  // namespace Zumblo::SettlementLook
