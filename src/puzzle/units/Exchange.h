#pragma once

namespace Zumblo::Soldier {

// What a soldier and an enemy deal to each other when they meet. Each strikes with its health, and at least
// one of the two blows is deadly.
struct Exchange {
    int toEnemy = 0;
    int toSoldier = 0;

    // A multiple is what the elements do to that side's blow.
    static Exchange Between(int soldierHealth, float soldierMultiple, int enemyHealth, float enemyMultiple);
};

}  // namespace Zumblo::Soldier
