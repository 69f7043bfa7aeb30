#pragma once

#include <string>

#include "engine/records/Record.h"
#include "shop/store/BuyType.h"

namespace Store {

// One offer of a catalogue.
struct CommodityInfo {
    // Also the key under which a free offer saves its state, and a diamond pack its first take.
    std::string commodityId;
    BuyType buyType = BuyType::Diamond;
    // The price, or for an offer that is taken directly what it adds to the daily recharge.
    int cost = 0;
    int contentNum = 0;
    bool isDiscount = false;
    // As a fraction.
    float discountNum = 0;
    // How often a day a free offer can be claimed, or an offer that is taken directly taken.
    int dailyCount = -1;

    void Fields(Engine::Record& record) {
        record.Field("commodityId", commodityId);
        record.Field("buyType", buyType);
        record.Field("cost", cost);
        record.Field("contentNum", contentNum);
        record.Field("isDiscount", isDiscount);
        record.Field("discountNum", discountNum);
        record.Field("dailyCount", dailyCount);
    }
};

}  // namespace Store
