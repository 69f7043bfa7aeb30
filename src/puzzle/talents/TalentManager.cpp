#include "puzzle/talents/TalentManager.h"

namespace Zumblo::Talent {

void TalentManager::GameInit() {
    talentPool = TalentPool::Shipped();
    TalentDictionary = {};
    CurrentSelectTalents.clear();
}

void TalentManager::LevelUpByType(int index) {
    if (index < 0 || index >= std::ssize(talentPool.talentList)) return;
    TalentInfo& talent = talentPool.talentList[index];
    --talent.maxLevel;
    CurrentSelectTalents.push_back(index);
    if (talent.talentType != TalentType::BloodIncreased) TalentDictionary[talent.talentType] += talent.value;
}

}  // namespace Zumblo::Talent
