#pragma once

#include "core/types/AssetType.h"
#include "core/types/SoldierType.h"

namespace Engine {
class Record;
}

namespace Asset {

// An amount of one thing that the player can be given. Tables and saved records hold it.
struct RewardInfo {
    AssetType assetType = AssetType::Money;
    // Whose fragments they are; it means nothing for the other kinds.
    SoldierType soldierType{};
    int rewardNum = 0;
    // Only carried along, for the records that hold it.
    int iconIndex = 0;

    static RewardInfo Of(AssetType type, int amount) { return {.assetType = type, .rewardNum = amount}; }
    static RewardInfo Fragments(SoldierType soldier, int amount) {
        return {.assetType = AssetType::SoldierFragment, .soldierType = soldier, .rewardNum = amount};
    }

    void Fields(Engine::Record& record);
    bool operator==(const RewardInfo&) const = default;
};

}  // namespace Asset
