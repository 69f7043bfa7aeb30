#pragma once

#include <vector>

namespace Utils {

// `count` different numbers from startIndex to total - 1, in random order.
// Throws std::invalid_argument if there are not that many.
std::vector<int> GetRandomSequence(int startIndex, int total, int count);

}  // namespace Utils
