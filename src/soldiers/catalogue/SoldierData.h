#pragma once

#include <string_view>
#include <vector>

#include "soldiers/catalogue/ElementRestraint.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"
#include "soldiers/catalogue/TalentData.h"

namespace Soldier {

// The catalogue: every soldier, the base's talents and the element chart. It is the table
// "GameData/Soldier", and its records stay at their addresses for the launch.
struct SoldierData {
    std::vector<SoldierBaseInfo> soldierList;
    std::vector<TalentData> soldierTalentList;
    std::vector<ElementRestraint> elementRestraint;

    static const SoldierData& Current();
    void Fields(Engine::Record& record);

    // Each is null when the catalogue has no such record.
    const SoldierBaseInfo* GetSoldierBaseData(SoldierType soldier) const;
    const TalentData* GetTalentInfo(std::string_view id) const;
    const ElementRestraint* GetElementRestraint(ElementalForce elementalForce) const;
};

}  // namespace Soldier
