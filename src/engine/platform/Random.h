#pragma once

#include <cstdint>

namespace Engine {

// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    // From `min` up to but not including `end`; `min` when that is empty.
    int Range(int min, int end);
    // From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t state;
};

// The stream that the rules of the game draw from. What is only for show has a stream of its own, so that
// changing an effect doesn't change a seeded game.
namespace Random {

RandomStream& Stream();
inline int Range(int min, int end) { return Stream().Range(min, end); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline float Value() { return Range(0.0f, 1.0f); }

// One element of a list that isn't empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random
}  // namespace Engine
