/*
 * Lists a reward's fields for a record, then requires a `SoldierFragment` reward to name a soldier
 * other than `Normal`.
 */
#include "economy/RewardInfo.h"

#include "engine/records/Record.h"

void Asset::RewardInfo::Fields(Engine::Record& record) {
    record.Field("assetType", assetType);
    record.Field("soldierType", soldierType);
    record.Field("rewardNum", rewardNum);
    record.Field("iconIndex", iconIndex);
    record.Require(assetType != AssetType::SoldierFragment || soldierType != SoldierType::Normal,
                   "fragments belong to a soldier");
}
