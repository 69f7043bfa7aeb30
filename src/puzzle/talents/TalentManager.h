#pragma once

#include <vector>

#include "core/Singleton.h"
#include "puzzle/talents/TalentPool.h"
#include "puzzle/talents/TalentTable.h"

namespace Zumblo::Talent {

// The talents of the run: which are left, which were picked, and what those add up to.
class TalentManager : public Singleton<TalentManager> {
public:
    // Forgets the last run's picks.
    void GameInit();
    // Takes a recorded pick again, for a continued run. A position outside the pool is passed over.
    void LevelUpByType(int index);

    // Read by the board, the castle, the soldiers and the enemies.
    TalentTable TalentDictionary;
    // Positions in the pool, in the order they were picked.
    std::vector<int> CurrentSelectTalents;

private:
    TalentPool talentPool;
};

}  // namespace Zumblo::Talent
