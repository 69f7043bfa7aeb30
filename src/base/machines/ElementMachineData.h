#pragma once

#include <string>
#include <vector>

#include "base/buildings/BuildState.h"
#include "core/amount/BigDecimal.h"
#include "core/types/ElementalForce.h"

namespace Factory::Building::ElementMachine {

// The table's record of one element machine.
struct ElementMachineBaseData {
    std::string id;
    ::Soldier::ElementalForce elementalForce = ::Soldier::ElementalForce::Fire;
    BigDecimal unlockPrice;
    // The prices of the first upgrades, and the damage at level 1.
    BigDecimal damageUpgradePrice;
    BigDecimal criticalHitUpgradePrice;
    BigDecimal damage;
    // What each level multiplies the prices by, and what it adds.
    float damageUpgradePriceMultiple = 1.2f;
    float criticalHitUpgradePriceMultiple = 1;
    float damageAddition = 0.25f;
    float criticalHitAddition = 0.01f;
    int criticalHitMaxLevel = 1;
    // Seconds to change one soldier.
    int handleTime = 0;
    // The talents that the breakthroughs unlock, in order.
    std::vector<std::string> talentInfos;

    void Fields(Engine::Record& record);
};

// What is saved of one element machine.
struct ElementMachineUpgradeData {
    BuildState buildState = BuildState::Lock;
    int damageLevel = 1;
    int criticalHitLevel = 1;

    void Fields(Engine::Record& record);
};

}  // namespace Factory::Building::ElementMachine
