/*
 * Turns the passed fraction of a change's time into the fraction of the change itself, for
 * keyframes and tweens alike. Both ends are answered before any curve is computed, so rounding
 * can't leave a change short of its target.
 */
#include "engine/motion/Ease.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

// Overshoots by a tenth.
constexpr float kOvershoot = 1.70158f;

float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// A fall that takes one unit of time, then three bounces, each half as long as the one before.
float OutBounce(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25.
    constexpr float kWholeTime = 2.75f;
    // The added 1 starts at the top of a full arc, where the result is 0.
    float time = t * kWholeTime + 1;
    float halfSpan = 1;
    for (; time > 2 * halfSpan && halfSpan > 0.125f; halfSpan /= 2) time -= 2 * halfSpan;
    // The first bounce has a `halfSpan` of 0.5 and dips by its square, to 0.75.
    return 1 - time * (2 * halfSpan - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(left);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace Engine
