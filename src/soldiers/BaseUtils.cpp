/*
 * Places a level among the bounds of a group and finds the factor by which one element's hit on
 * another is scaled. The stage functions build on FirstBoundAbove and the chart functions on
 * FromChart, while the other multipliers come from the catalogue's rows.
 */
#include "soldiers/BaseUtils.h"

#include <algorithm>

#include "soldiers/catalogue/SoldierData.h"

using namespace Soldier;

namespace {

// 0 when no bound is above the level.
int FirstBoundAbove(std::span<const int> group, int level) {
    // The bounds must ascend. In `fiveGroup`, level 5 gives 1, because a bound equal to the level
    // is passed over, and level 100 gives 0.
    const auto bound = std::ranges::upper_bound(group, level);
    return bound == group.end() ? 0 : static_cast<int>(bound - group.begin());
}

// A row runs Fire, Water, Ice, Thunder, Grass.
float FromChart(const std::array<float, 5>& row, ElementalForce self) {
    // An element outside the five columns, even a negative one, which the cast makes huge, gets
    // the neutral 1.
    const auto index = static_cast<std::size_t>(self);
    return index < row.size() ? row[index] : 1;
}

}  // namespace

namespace BaseUtils {

int GetCurrentLevelStage(std::span<const int> group, int level) { return FirstBoundAbove(group, level) + 1; }

int GetCurrentGroupIndex(std::span<const int> group, int curLevel) {
    // The index of the last bound reached: in `fiveGroup`, level 12 gives 1, for the bound 10.
    // Levels 3 and 5 both give 0.
    return std::max(FirstBoundAbove(group, curLevel) - 1, 0);
}

void GetCurrentGroupMaxLevel(std::span<const int> group, int curLevel, int& curMaxLevel, int& prevMaxLevel) {
    const int index = FirstBoundAbove(group, curLevel);
    // An index of 0 also stands for a level past the end, so that case is tested apart. In
    // `fiveGroup`, level 12 gives 15 and 10.
    curMaxLevel = group.empty() || curLevel >= group.back() ? 0 : group[index];
    prevMaxLevel = index == 0 ? 0 : group[index - 1];
}

int GetLevelGroupIndex(int level) {
    const auto bound = std::ranges::find(levelGroup, level);
    return bound == levelGroup.end() ? -1 : static_cast<int>(bound - levelGroup.begin());
}

float GetElementRestraintMultiple(ElementalForce target, ElementalForce self) {
    const ElementRestraint* row = SoldierData::Current().GetElementRestraint(target);
    if (!row) return 1;
    const auto entry = std::ranges::find(row->info, self, &ElementRestraintInfo::elementalForce);
    return entry == row->info.end() ? 1 : entry->damageMultiple;
}

std::optional<std::vector<ElementRestraintInfo>> GetElementRestraintElementalForces(
    ElementalForce target, RestraintType restraintType) {
    const ElementRestraint* row = SoldierData::Current().GetElementRestraint(target);
    if (!row) return std::nullopt;
    // Filtered as a copy, so the catalogue's row stays whole. A row without a match gives an empty
    // list, not nullopt.
    std::vector<ElementRestraintInfo> entries = row->info;
    std::erase_if(entries, [&](const auto& entry) { return entry.restraintType != restraintType; });
    return entries;
}

float FireElementRestraint(ElementalForce self) { return FromChart({1, 0.8f, 1.2f, 1.2f, 1.2f}, self); }
float WaterElementRestraint(ElementalForce self) { return FromChart({1.2f, 1, 0.8f, 1, 1.2f}, self); }
float IceElementRestraint(ElementalForce self) { return FromChart({0.8f, 1.2f, 1, 1, 1.2f}, self); }
float ThunderElementRestraint(ElementalForce self) { return FromChart({0.8f, 1.2f, 1, 1, 0.8f}, self); }
float GrassElementRestraint(ElementalForce self) { return FromChart({0.8f, 0.8f, 0.8f, 1.2f, 1}, self); }

}  // namespace BaseUtils
