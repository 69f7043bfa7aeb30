/*
 * Times the repeats of a held button; Press must come before Advance.
 */
#include "core/utils/PressRepeater.h"

#include <algorithm>

namespace {

constexpr float kStep = 0.05f;

}  // namespace

void PressRepeater::Press(float firstDelay) {
    isDown = true;
    downTime = 0;
    pressTempTime = firstDelay;
}

bool PressRepeater::Advance(float seconds) {
    if (!isDown) return false;
    downTime += seconds;
    if (downTime <= pressTempTime) return false;
    pressTempTime = std::max(kStep, pressTempTime - kStep);
    // Time beyond the wait is dropped, so one long frame gives one repeat.
    downTime = 0;
    return true;
}
