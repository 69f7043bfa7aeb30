#pragma once

#include <algorithm>
#include <array>

// How the waves of a level grow, by the wave's index.
namespace Zumblo::Enemy::GrowParameter {

// Without a boss, and with one.
inline constexpr std::array levelWaveEnemyHealthMultiple{1.0f,  1.05f, 1.1f,  1.15f, 1.2f,
                                                         1.25f, 1.3f,  1.35f, 1.4f,  1.5f};
inline constexpr std::array levelWaveEnemyHealthMultiple2{1.0f, 1.1f, 1.2f, 1.3f, 1.4f,
                                                          1.5f, 1.6f, 1.7f, 1.8f, 2.0f};
inline constexpr std::array levelWaveEnemySpeedMultiple{1.0f};
// On the first map, and on the others.
inline constexpr std::array levelWaveEnemyCount{10, 20, 25, 25, 30, 30, 35, 35, 40, 40};
inline constexpr std::array levelWaveEnemyCount2{15, 25, 30, 35, 40, 40, 45, 45, 50, 50};

// A table's last entry serves all later waves.
template <class T, std::size_t kSize>
constexpr T At(const std::array<T, kSize>& table, int wave) {
    return table[std::min(static_cast<std::size_t>(wave), kSize - 1)];
}

}  // namespace Zumblo::Enemy::GrowParameter
