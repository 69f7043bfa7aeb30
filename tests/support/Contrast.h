#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Color.h"

// How far apart two colours are in lightness, from 1 to 21: small text reads clearly from 4.5 on.
inline double Contrast(Engine::Color one, Engine::Color other) {
    const auto luminance = [](Engine::Color color) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
