#pragma once

#include <vector>

#include "core/types/ElementalForce.h"
#include "core/types/SoldierType.h"

namespace Soldier {

// The saved line-ups of the puzzle team, of which one is current.
class TeamPresets {
public:
    static constexpr int kMaxMembers = 4;

    // A preset that was never changed is Rita alone.
    void Load(int presetCount);
    void Select(int index);
    int SelectedIndex() const { return curSelectTeamIndex; }

    const std::vector<SoldierType>& Members() const { return allTeamArray.at(curSelectTeamIndex); }
    bool Has(SoldierType type) const;
    int CountOf(ElementalForce element) const;

    // Each answers whether the team changed, and leaves the limits on its size to the caller.
    bool Join(SoldierType type);
    bool Quit(SoldierType type);

private:
    void SaveTeamData() const;

    std::vector<std::vector<SoldierType>> allTeamArray;
    int curSelectTeamIndex = 0;
};

}  // namespace Soldier
