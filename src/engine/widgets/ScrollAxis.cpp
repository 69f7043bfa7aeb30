#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The share of its speed that a flung list keeps after a second.
constexpr float kSpeedKept = 0.1f;
// Of the critically damped spring at the edges, per second.
constexpr float kSpringRate = 18;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;
// The share of a finger's movement that the content follows just past an edge.
constexpr float kGive = 0.55f;

}  // namespace

float ScrollAxis::Clamp(float offset) const { return std::clamp(offset, low, high); }

float ScrollAxis::Stretch(float offset) const {
    const float pull = (offset - Clamp(offset)) * kGive;
    return Clamp(offset) + pull / (1 + std::abs(pull) / std::max(viewSize, 1.0f));
}

float ScrollAxis::Unstretch(float offset) const {
    constexpr float kLeastSlack = 0.01f;
    const float over = offset - Clamp(offset);
    return Clamp(offset) +
           over / kGive / std::max(kLeastSlack, 1 - std::abs(over) / std::max(viewSize, 1.0f));
}

float ScrollAxis::Coast(float offset, float& velocity, float seconds) const {
    const float edge = Clamp(offset);
    if (offset == edge) {
        velocity *= std::pow(kSpeedKept, seconds);
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
        return offset + velocity * seconds;
    }
    const float decay = std::exp(-kSpringRate * seconds);
    const float push = (velocity + kSpringRate * (offset - edge)) * seconds;
    const float over = (offset - edge + push) * decay;
    velocity = (velocity - kSpringRate * push) * decay;
    if (std::abs(over) > kRestDistance || std::abs(velocity) > kRestSpeed) return edge + over;
    velocity = 0;
    return edge;
}

}  // namespace Engine
