#pragma once

#include "economy/RewardInfo.h"
#include "engine/render/Atlas.h"
#include "shop/store/CommodityInfo.h"

namespace Store {

// An offer of the daily specials: one reward, bought once for coins or diamonds.
struct SpecialInfo : CommodityInfo {
    Asset::RewardInfo assetInfo;
    // Without one, the reward's own icon.
    const Engine::Sprite* assetIcon = nullptr;

    void Fields(Engine::Record& record) {
        CommodityInfo::Fields(record);
        record.Field("assetInfo", assetInfo);
        if (record.IsTable()) record.Field("assetIcon", assetIcon);
    }
};

}  // namespace Store
