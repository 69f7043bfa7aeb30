/*
 * Holds a colour as four floats that can be computed with at compile time. The arithmetic treats
 * alpha like the other channels and doesn't clamp, so results can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Red, green, blue and alpha from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Bits above the lowest 24 are ignored and alpha stays 1. 0xFFC933 gives 255, 201 and 51 over
    // 255, about 1, 0.79 and 0.2.
    static constexpr Color Hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};

}  // namespace Engine
