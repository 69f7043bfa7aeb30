/*
 * Turns two healths and two multiples into a pair of blows, raising one or both when neither would
 * kill.
 */
#include "puzzle/units/Exchange.h"

#include "engine/base/Math.h"

namespace Zumblo::Soldier {

Exchange Exchange::Between(int soldierHealth, float soldierMultiple, int enemyHealth, float enemyMultiple) {
    Exchange blows{Engine::RoundToInt(soldierMultiple * soldierHealth),
                   Engine::RoundToInt(enemyMultiple * enemyHealth)};
    const int soldierLeft = soldierHealth - blows.toSoldier;
    const int enemyLeft = enemyHealth - blows.toEnemy;
    if (soldierLeft <= 0 || enemyLeft <= 0) return blows;

    // Both would survive, so whoever has less left loses it all.
    if (enemyLeft <= soldierLeft) blows.toEnemy = enemyHealth;
    // With 10 against 8 and both multiples 0.5, 6 and 3 would be left, so only toEnemy rises, to
    // 8. Equal remainders kill both.
    if (soldierLeft <= enemyLeft) blows.toSoldier = soldierHealth;
    return blows;
}

}  // namespace Zumblo::Soldier
