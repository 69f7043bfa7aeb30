#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "soldiers/catalogue/ElementRestraint.h"

// The number tables that the collection, the puzzle battle and the base share, and the multipliers by which
// the elements of attacker and defender scale a hit.
namespace BaseUtils {

// The upper bounds of the level stages of the base's upgrades, and of its critical-hit level.
inline constexpr std::array levelGroup{25,  50,  75,  100, 150, 200, 250, 300, 350,  400,  450,  500, 550,
                                       600, 650, 700, 750, 800, 850, 900, 950, 1000, 1500, 2000, 3000};
inline constexpr std::array fiveGroup{5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                      55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
// By training level, from 1: the experience that the level needs, and the health that it adds.
inline constexpr std::array soldierLevelExp{30, 45, 70, 100, 150, 220, 300, 420, 550, 700, 1000};
inline constexpr std::array soldierLevelAddDamage{0, 1, 3, 5, 8, 11, 15, 19, 24, 29, 30};

// A level equal to a bound belongs to the stage above it. One at or past the last bound has stage 1, index 0
// and the bounds 0 and 0.
int GetCurrentLevelStage(std::span<const int> group, int level);
int GetCurrentGroupIndex(std::span<const int> group, int curLevel);
void GetCurrentGroupMaxLevel(std::span<const int> group, int curLevel, int& curMaxLevel, int& prevMaxLevel);
// -1 for a level that is not a bound of `levelGroup`.
int GetLevelGroupIndex(int level);

// What a hit of `target` on `self` is multiplied by; 1 where the catalogue has no entry.
float GetElementRestraintMultiple(Soldier::ElementalForce target, Soldier::ElementalForce self);
// Nothing for an element that has no row in the catalogue.
std::optional<std::vector<Soldier::ElementRestraintInfo>> GetElementRestraintElementalForces(
    Soldier::ElementalForce target, Soldier::RestraintType restraintType);

// The reference chart, from which the catalogue's rows are taken.
float FireElementRestraint(Soldier::ElementalForce self);
float WaterElementRestraint(Soldier::ElementalForce self);
float IceElementRestraint(Soldier::ElementalForce self);
float ThunderElementRestraint(Soldier::ElementalForce self);
float GrassElementRestraint(Soldier::ElementalForce self);

}  // namespace BaseUtils
