/*
 * Draws repeatable numbers from a 64-bit state that each call to `Next` advances.
 */
#include "engine/platform/Random.h"

#include "engine/base/Service.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int min, int end) {
    // An empty range draws nothing, so the stream stays where it was.
    if (end <= min) return min;
    // The width is taken in 64 bits, as it may not fit an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    constexpr float kSteps = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
    // reachable.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kSteps);
}

RandomStream& Random::Stream() { return Service<RandomStream>(); }

}  // namespace Engine
