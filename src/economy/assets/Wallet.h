#pragma once

#include <map>

#include "core/amount/BigDecimal.h"
#include "core/types/AssetType.h"
#include "economy/assets/AssetState.h"

namespace Asset {

// The balances of money, coins, diamonds and coupons, each saved at every change. It refuses nothing: whoever
// spends checks first.
class Wallet {
public:
    void Load();

    const BigDecimal& Money() const { return money; }
    void ChangeMoney(const BigDecimal& amount, AssetState state);

    // `type` is `Coin`, `Diamond` or `AdCoupon`. A count stops at the ends of an int.
    int Count(AssetType type) const { return assetInfo.at(type); }
    void ChangeCount(AssetType type, int amount, AssetState state);

private:
    BigDecimal money;
    std::map<AssetType, int> assetInfo;
};

}  // namespace Asset
