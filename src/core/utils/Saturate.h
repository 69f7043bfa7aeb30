#pragma once

#include <algorithm>
#include <limits>

namespace Utils {

// The nearest value that an int can hold, so that a count stops at its end instead of wrapping round.
template <class Wide>
constexpr int Saturate(Wide value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<Wide>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int count, long long change) { return Saturate(count + change); }

}  // namespace Utils
