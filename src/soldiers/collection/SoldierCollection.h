#pragma once

#include <vector>

#include "core/save/Dictionary.h"
#include "soldiers/collection/SoldierUpgradeInfo.h"

namespace Soldier {

struct SoldierBaseInfo;

using SoldierInfoList = std::vector<const SoldierBaseInfo*>;

// The saved level and fragments of every soldier, and the catalogue split into those owned and the rest.
class SoldierCollection {
public:
    // A new game has the five starting soldiers, and saves nothing until the first change.
    void Load();
    void Save() const;

    // A soldier not met before gets an entry at level 0. Entries stay at their addresses.
    SoldierUpgradeInfo& Entry(SoldierType type);
    void AddFragments(SoldierType type, int count);
    int CountAtLevel(int level) const;
    bool CanAnyLevelUp() const;
    // Favours common soldiers and those with little progress, and never gives an Ssr.
    SoldierType PickFragment();

    // Both run from R to Ssr.
    const SoldierInfoList& Found();
    const SoldierInfoList& NotFound();
    // Moves a soldier that has just been unlocked from the second list to the first.
    void MarkFound(SoldierType type);

private:
    void InitListInfo();

    GameData::Dictionary<SoldierType, SoldierUpgradeInfo> soldierUpgradeData;
    SoldierInfoList FoundInfoList;
    SoldierInfoList NotFoundInfoList;
    bool isInitListInfo = false;
};

}  // namespace Soldier
