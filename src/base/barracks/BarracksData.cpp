/*
 * Reads the barracks table and the saved levels, and works out the spawn interval and prices at a
 * given level. The checks in the table's Fields are what the lookups below rely on.
 */
#include "base/barracks/BarracksData.h"

#include "engine/records/Record.h"
#include "soldiers/BaseUtils.h"

namespace Factory::Building::Barracks {
namespace {

template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
    // An index past either end takes the nearest entry. The list must not be empty, as the upper
    // bound would then be -1.
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

// At the highest level, the price that was paid last.
const BigDecimal& PriceAt(const std::vector<BigDecimal>& prices, int level, int maxLevel) {
    // Level 1 reads entry 0. With a maximum of 10, levels 9 and 10 both read entry 8. With a
    // maximum of 1 the index becomes -1, which Nearest lifts to 0.
    return Nearest(prices, std::min(level, maxLevel - 1) - 1);
}

}  // namespace

void BarracksBaseData::Fields(Engine::Record& record) {
    record.Field("id", id);
    record.Field("unlockPrice", unlockPrice);
    record.Field("speedUpgradePrice", speedUpgradePrice);
    record.Field("soldierUpgradePrice", soldierUpgradePrice);
    record.Field("speed", speed);
    record.Field("speedAddition", speedAddition);
    record.Field("speedMultiple", speedMultiple);
    record.Field("speedMaxLevel", speedMaxLevel);
    record.Field("soldierMaxLevel", soldierMaxLevel);
    record.Require(!speedUpgradePrice.empty() && !soldierUpgradePrice.empty(), "an upgrade has no price");
    record.Require(speedMaxLevel >= 1 && soldierMaxLevel >= 1, "levels start at 1");
    // The test for an empty list comes first because SpawnInterval reads from it once a stage is
    // reached.
    record.Require(!speedMultiple.empty() && SpawnInterval(speedMaxLevel) > 0,
                   "the spawn interval must stay above 0");
}

float BarracksBaseData::SpawnInterval(int speedLevel) const {
    const int stage = BaseUtils::GetCurrentLevelStage(BaseUtils::levelGroup, speedLevel);
    // With speed 10, speedAddition 0.25 and multiples 2 and 3, level 5 at stage 2 takes off 6 *
    // (0.25 * 4) = 6 and leaves 4 seconds.
    float multiple = 1;
    for (int i = 0; i < stage; ++i) multiple *= Nearest(speedMultiple, i);
    return speed - multiple * (speedAddition * static_cast<float>(speedLevel - 1));
}

const BigDecimal& BarracksBaseData::SpeedPrice(int speedLevel) const {
    return PriceAt(speedUpgradePrice, speedLevel, speedMaxLevel);
}

const BigDecimal& BarracksBaseData::SoldierPrice(int soldierLevel) const {
    return PriceAt(soldierUpgradePrice, soldierLevel, soldierMaxLevel);
}

void BarracksUpgradeData::Fields(Engine::Record& record) {
    record.Field("buildState", buildState);
    record.Field("speedLevel", speedLevel);
    record.Field("soldierLevel", soldierLevel);
}

}  // namespace Factory::Building::Barracks
