#pragma once

#include <vector>

#include "core/types/AssetType.h"
#include "shop/store/CommodityInfo.h"

namespace Store {

enum class PackageType { Special, Starter };
// What a package entry gives: an amount of an asset, or a boost that another feature keeps.
enum class PackageRewardType { Asset, Manager };
enum class ManagerType { Offline };

struct PackageRewardInfo {
    PackageRewardType rewardType = PackageRewardType::Asset;
    AssetType assetType = AssetType::Coin;
    ManagerType managerType = ManagerType::Offline;
    int rewardNum = 0;

    void Fields(Engine::Record& record) {
        record.Field("rewardType", rewardType);
        record.Field("assetType", assetType);
        record.Field("managerType", managerType);
        record.Field("rewardNum", rewardNum);
    }
};

// A bundle of several rewards taken at once.
struct PackageInfo : CommodityInfo {
    PackageType packageType = PackageType::Special;
    std::vector<PackageRewardInfo> rewardList;

    void Fields(Engine::Record& record) {
        CommodityInfo::Fields(record);
        record.Field("packageType", packageType);
        record.Field("rewardList", rewardList);
    }
};

}  // namespace Store
