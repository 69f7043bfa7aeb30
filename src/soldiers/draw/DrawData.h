#pragma once

#include <vector>

#include "core/types/AssetType.h"
#include "core/types/SoldierType.h"

namespace Engine {
class Record;
}
namespace Soldier {
struct SoldierBaseInfo;
}
namespace Store {
enum class BuyType;
}

namespace Store::Draw {

// One soldier that a box may hold.
struct DrawRewardInfo {
    SoldierType soldierType = SoldierType::Rita;
    // A weight; those of a table need not add up to anything.
    float chance = 0;

    const Soldier::SoldierBaseInfo& BaseInfo() const;
    void Fields(Engine::Record& record);
};

using ChanceTable = std::vector<DrawRewardInfo>;

// The diamonds that one box costs, and ten.
struct DrawRewardCostInfo {
    BuyType buyType{};
    int oneCost = 0;
    int tenCost = 0;

    void Fields(Engine::Record& record);
};

// What the three boxes hold and cost: the table "GameData/DrawData".
struct DrawData {
    ChanceTable adBoxChance;
    ChanceTable normalBoxChance;
    ChanceTable advancedBoxBoxChance;
    DrawRewardCostInfo normalBoxCostInfo;
    DrawRewardCostInfo advancedBoxCostInfo;

    static const DrawData& Current();
    const ChanceTable& ChancesOf(AssetType box) const;
    void Fields(Engine::Record& record);
};

}  // namespace Store::Draw
