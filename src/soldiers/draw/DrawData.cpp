/*
 * Reads the table of what the boxes hold and cost, and leads from an entry to its soldier's
 * catalogue record.
 */
#include "soldiers/draw/DrawData.h"

#include "engine/records/Table.h"
#include "shop/store/BuyType.h"
#include "soldiers/catalogue/SoldierData.h"

using namespace Engine;

namespace Store::Draw {

const Soldier::SoldierBaseInfo& DrawRewardInfo::BaseInfo() const {
    // The soldier must be in the catalogue, since a null result can't become a reference.
    return *Soldier::SoldierData::Current().GetSoldierBaseData(soldierType);
}

void DrawRewardInfo::Fields(Record& record) {
    record.Field("soldierType", soldierType);
    record.Field("chance", chance);
    // A weight of 0 is refused, so a soldier that a box shouldn't hold has to be left out of its
    // table.
    record.Require(soldierType != SoldierType::Normal && chance > 0, "an entry needs a soldier and a weight");
}

void DrawRewardCostInfo::Fields(Record& record) {
    record.Field("buyType", buyType);
    record.Field("oneCost", oneCost);
    record.Field("tenCost", tenCost);
}

const DrawData& DrawData::Current() { return LoadTable<DrawData>("GameData/DrawData"); }

const ChanceTable& DrawData::ChancesOf(AssetType box) const {
    if (box == AssetType::AdvancedBox) return advancedBoxBoxChance;
    // Every type but the two named gets the ad box's table, so a further kind of box needs its own
    // case here.
    return box == AssetType::NormalBox ? normalBoxChance : adBoxChance;
}

void DrawData::Fields(Record& record) {
    record.Field("adBoxChance", adBoxChance);
    record.Field("normalBoxChance", normalBoxChance);
    record.Field("advancedBoxBoxChance", advancedBoxBoxChance);
    record.Field("normalBoxCostInfo", normalBoxCostInfo);
    record.Field("advancedBoxCostInfo", advancedBoxCostInfo);
}

}  // namespace Store::Draw
