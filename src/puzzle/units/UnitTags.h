#pragma once

#include <string_view>

#include "core/save/Key.h"

// The tags by which the things on the field know what they have touched.
namespace Zumblo::UnitTags {

inline constexpr std::string_view kSoldier = Key::Soldier;
inline constexpr std::string_view kEnemy = Key::Enemy;
inline constexpr std::string_view kBoss = "Boss";
inline constexpr std::string_view kPortal = "Portal";
inline constexpr std::string_view kBullet = "Bullet";
inline constexpr std::string_view kThrowingObject = "ThrowingObject";
inline constexpr std::string_view kTeleportation = "Teleportation";

}  // namespace Zumblo::UnitTags
