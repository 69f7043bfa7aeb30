#pragma once

#include <vector>

#include "shop/store/SpecialInfo.h"

namespace Store::Special {

// The offers that the daily specials draw from; at least six.
struct SpecialData {
    std::vector<SpecialInfo> specialInfo;

    const SpecialInfo* Find(std::string_view commodityId) const {
        for (const SpecialInfo& info : specialInfo) {
            if (info.commodityId == commodityId) return &info;
        }
        return nullptr;
    }

    void Fields(Engine::Record& record) {
        record.Field("specialInfo", specialInfo);
        record.Require(specialInfo.size() >= 6, "needs at least six offers");
    }
};

}  // namespace Store::Special
