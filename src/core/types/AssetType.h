#pragma once

// What a reward or a price can be. Saves hold the numbers.
enum class AssetType {
    Money,
    Coin,
    Diamond,
    AdCoupon,
    AdBox,
    NormalBox,
    AdvancedBox,
    MapKey,
    Exp,
    Energy,
    SoldierFragment,
    NormalBoxFragment,
    AdvancedBoxFragment
};
