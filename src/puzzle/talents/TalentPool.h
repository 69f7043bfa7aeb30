#pragma once

#include <vector>

#include "puzzle/talents/TalentInfo.h"

namespace Zumblo::Talent {

// The talents that a run can offer. Checkpoints name them by position, so new ones go at the end of the
// table.
struct TalentPool {
    std::vector<TalentInfo> talentList;

    void Fields(Engine::Record& record) { record.Field("talentList", talentList); }

    // The table as shipped. A run works on a copy.
    static const TalentPool& Shipped();

    // The positions of `count` talents that may be offered at that share of the level's waves: all different
    // where there are enough, and none where there is none.
    std::vector<int> RandomTalent(int count, float waveProgress) const;
};

}  // namespace Zumblo::Talent
