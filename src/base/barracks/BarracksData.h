#pragma once

#include <string>
#include <vector>

#include "base/buildings/BuildState.h"
#include "core/amount/BigDecimal.h"

namespace Factory::Building::Barracks {

// The table's record of one barracks, with what follows from it at a level.
struct BarracksBaseData {
    std::string id;
    BigDecimal unlockPrice;
    // The price of the next level, by the current one. The last entry serves all later levels.
    std::vector<BigDecimal> speedUpgradePrice;
    std::vector<BigDecimal> soldierUpgradePrice;
    // Seconds to a soldier at speed level 1, and what each further level takes off.
    float speed = 0;
    float speedAddition = 0.25f;
    // Each level stage reached multiplies what is taken off.
    std::vector<float> speedMultiple;
    int speedMaxLevel = 1;
    int soldierMaxLevel = 1;

    void Fields(Engine::Record& record);

    float SpawnInterval(int speedLevel) const;
    const BigDecimal& SpeedPrice(int speedLevel) const;
    const BigDecimal& SoldierPrice(int soldierLevel) const;
};

// What is saved of one barracks.
struct BarracksUpgradeData {
    BuildState buildState = BuildState::Lock;
    int speedLevel = 1;
    int soldierLevel = 1;

    void Fields(Engine::Record& record);
};

}  // namespace Factory::Building::Barracks
