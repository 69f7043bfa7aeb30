#pragma once

#include <vector>

#include "core/types/AssetType.h"
#include "shop/store/CommodityInfo.h"
#include "shop/store/PackageInfo.h"

namespace Store {

// An offer of a box.
struct BoxInfo : CommodityInfo {
    AssetType boxType = AssetType::NormalBox;

    void Fields(Engine::Record& record) {
        CommodityInfo::Fields(record);
        record.Field("boxType", boxType);
    }
};

// The shop's catalogue. Each list fills one shelf of the shop page, in order.
struct StoreData {
    std::vector<CommodityInfo> coinInfos;
    std::vector<CommodityInfo> adCouponInfos;
    std::vector<CommodityInfo> diamondInfos;
    std::vector<BoxInfo> boxInfos;
    std::vector<PackageInfo> packageInfos;

    const PackageInfo* FindPackage(std::string_view commodityId) const {
        for (const PackageInfo& package : packageInfos) {
            if (package.commodityId == commodityId) return &package;
        }
        return nullptr;
    }

    void Fields(Engine::Record& record) {
        record.Field("coinInfos", coinInfos);
        record.Field("adCouponInfos", adCouponInfos);
        record.Field("diamondInfos", diamondInfos);
        record.Field("boxInfos", boxInfos);
        record.Field("packageInfos", packageInfos);
        // Ad coupons are taken directly whatever their kind, and no offer taken directly is without a limit.
        for (const CommodityInfo& info : adCouponInfos)
            record.Require(info.dailyCount > 0, "an offer taken directly needs a daily count");
        for (const CommodityInfo& info : diamondInfos)
            record.Require(info.buyType != BuyType::Direct || info.dailyCount > 0,
                           "an offer taken directly needs a daily count");
    }
};

}  // namespace Store
