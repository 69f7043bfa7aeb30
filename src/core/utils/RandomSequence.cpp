/*
 * Draws numbers without repetition from a shrinking pool.
 */
#include "core/utils/RandomSequence.h"

#include "engine/platform/Random.h"

#include <numeric>
#include <stdexcept>

std::vector<int> Utils::GetRandomSequence(int startIndex, int total, int count) {
    // This also refuses a total below startIndex, which would make the pool's size negative.
    if (count < 0 || count > total - startIndex) {
        throw std::invalid_argument("a random sequence cannot be longer than its range");
    }
    std::vector<int> left(static_cast<std::size_t>(total - startIndex));
    std::iota(left.begin(), left.end(), startIndex);

    std::vector<int> sequence;
    for (int i = 0; i < count; ++i) {
        int& drawn = left[static_cast<std::size_t>(Engine::Random::Range(0, total - startIndex - i))];
        sequence.push_back(drawn);
        // The last number fills the gap, so the drawn one cannot come up again.
        drawn = left.back();
        left.pop_back();
    }
    return sequence;
}
