/*
 * Names the fields that tie a machine's table record and its saved levels to Engine::Record, and
 * checks the table record once its fields have been named.
 */
#include "base/machines/ElementMachineData.h"

#include "engine/records/Record.h"
#include "soldiers/catalogue/SoldierData.h"

namespace Factory::Building::ElementMachine {

void ElementMachineBaseData::Fields(Engine::Record& record) {
    record.Field("id", id);
    record.Field("elementalForce", elementalForce);
    record.Field("unlockPrice", unlockPrice);
    record.Field("damageUpgradePrice", damageUpgradePrice);
    record.Field("criticalHitUpgradePrice", criticalHitUpgradePrice);
    record.Field("damage", damage);
    record.Field("damageUpgradePriceMultiple", damageUpgradePriceMultiple);
    record.Field("criticalHitUpgradePriceMultiple", criticalHitUpgradePriceMultiple);
    record.Field("damageAddition", damageAddition);
    record.Field("criticalHitAddition", criticalHitAddition);
    record.Field("criticalHitMaxLevel", criticalHitMaxLevel);
    record.Field("handleTime", handleTime);
    record.Field("talentInfos", talentInfos);
    // The checks come after the fields, because they test the members themselves. A maximum of 1
    // passes: criticalHitLevel also starts at 1, so the panel shows such a machine as maxed from
    // the start.
    record.Require(criticalHitMaxLevel >= 1, "levels start at 1");
    for (const std::string& talent : talentInfos) {
        // Looks in the current SoldierData, so the soldier catalogue has to be there before this
        // table.
        record.Require(::Soldier::SoldierData::Current().GetTalentInfo(talent),
                       "a talent is not in the catalogue");
    }
}

void ElementMachineUpgradeData::Fields(Engine::Record& record) {
    record.Field("buildState", buildState);
    record.Field("damageLevel", damageLevel);
    record.Field("criticalHitLevel", criticalHitLevel);
}

}  // namespace Factory::Building::ElementMachine
