/*
 * Keeps the balances and writes a changed one to `GameData` at once, under a key made from its
 * type. `Load` has to run first: it creates the map entries that the count methods look up with
 * `at`, which throws when there is none.
 */
#include "economy/assets/Wallet.h"

#include "core/save/SavedRecord.h"
#include "core/utils/Saturate.h"
#include "engine/base/Enum.h"

#include <algorithm>

namespace Asset {
namespace {

constexpr int kStartMoney = 50;

std::string KeyOf(AssetType type) { return "Asset" + Engine::EnumName(type); }

}  // namespace

// A saved balance below zero counts as none.
void Wallet::Load() {
    money = std::max(GameData::LoadDecimal(KeyOf(AssetType::Money)).value_or(kStartMoney), BigDecimal(0));
    for (const AssetType type : {AssetType::Coin, AssetType::Diamond, AssetType::AdCoupon})
        assetInfo[type] = std::max(GameData::LoadInt(KeyOf(type)).value_or(0), 0);
}

void Wallet::ChangeMoney(const BigDecimal& amount, AssetState state) {
    money = state == AssetState::Reduce ? money - amount : money + amount;
    GameData::SaveDecimal(KeyOf(AssetType::Money), money);
}

void Wallet::ChangeCount(AssetType type, int amount, AssetState state) {
    // Widened before the sign is turned, as the negative of the lowest int doesn't fit in an int.
    const long long change = amount;
    int& count = assetInfo.at(type);
    count = Utils::SaturatingAdd(count, state == AssetState::Reduce ? -change : change);
    GameData::SaveInt(KeyOf(type), count);
}

}  // namespace Asset
