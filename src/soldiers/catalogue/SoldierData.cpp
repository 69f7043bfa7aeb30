/*
 * Loads the catalogue table and finds its records by key, with one linear search behind all three
 * lookups.
 */
#include "soldiers/catalogue/SoldierData.h"

#include <algorithm>

#include "engine/records/Table.h"

namespace Soldier {

namespace {

template <class T>
const T* FindBy(const std::vector<T>& records, const auto& key, auto member) {
    // Stops at the first match, so of two records with the same key the later one is never
    // returned. The pointer leads into the vector itself and holds only while the vector isn't
    // changed.
    const auto found = std::ranges::find(records, key, member);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

const SoldierData& SoldierData::Current() { return Engine::LoadTable<SoldierData>("GameData/Soldier"); }

void SoldierData::Fields(Engine::Record& record) {
    record.Field("soldierList", soldierList);
    record.Field("soldierTalentList", soldierTalentList);
    record.Field("elementRestraint", elementRestraint);
}

const SoldierBaseInfo* SoldierData::GetSoldierBaseData(SoldierType soldier) const {
    return FindBy(soldierList, soldier, &SoldierBaseInfo::type);
}

const TalentData* SoldierData::GetTalentInfo(std::string_view id) const {
    return FindBy(soldierTalentList, id, &TalentData::talentId);
}

const ElementRestraint* SoldierData::GetElementRestraint(ElementalForce elementalForce) const {
    return FindBy(elementRestraint, elementalForce, &ElementRestraint::elementalForce);
}

}  // namespace Soldier
