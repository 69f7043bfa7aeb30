/*
 * Reads ranges and bursts from text, rejecting a burst with more than one '@'.
 */
#include "engine/render/ParticleValues.h"

namespace Engine {

void ParseValue(std::string_view text, FloatRange& value) {
    const auto ends = Parse<Vec2>(text);
    value = {ends.x, ends.y};
}

void ParseValue(std::string_view text, Burst& value) {
    const std::vector<std::string_view> parts = Split(text, '@');
    if (parts.empty() || parts.size() > 2) RejectValue(text, "a burst like 12 or 12@0.3");
    // Without an '@', the burst comes at 0 seconds.
    value = {Parse<int>(parts[0]), parts.size() == 2 ? Parse<float>(parts[1]) : 0};
}

}  // namespace Engine
