/*
 * Reads one soldier's catalogue record and works out what follows from it at a level. Health,
 * speed, skill unlocks and the model depend on the record's own fields, while the costs of
 * levelling come from the constants below and are the same for every soldier. The record holds no
 * progress of the player, so the caller passes in the level and the fragments.
 */
#include "soldiers/catalogue/SoldierBaseInfo.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "soldiers/BaseUtils.h"

namespace Soldier {

namespace {

constexpr int kUnlockFragments = 3;
constexpr int kFirstLevelFragments = 6;
constexpr int kFragmentsPerLevel = 5;
constexpr int kUnlockPrice = 200;
constexpr int kPricePerLevel = 500;

}  // namespace

void SoldierBaseInfo::Fields(Engine::Record& record) {
    record.Field("rareType", rareType);
    record.Field("type", type);
    record.Field("elementalForce", elementalForce);
    record.Field("health", health);
    record.Field("speed", speed);
    record.Field("healthGrowth", healthGrowth);
    record.Field("speedGrowth", speedGrowth);
    record.Field("heads", heads);
    record.Field("soldierSkills", soldierSkills);
    record.Require(!heads.empty(), "a soldier needs a head picture");
}

int SoldierBaseInfo::NowMaxHealth(int level) const {
    // The growth part is cut to a whole number before it is added: health 10, growth 1.5 and level
    // 3 give 10 + 3 + 4 = 17.
    return health + level + static_cast<int>(healthGrowth * static_cast<float>(level));
}

float SoldierBaseInfo::NowMaxSpeed(int level) const {
    return speed + speedGrowth * static_cast<float>(level);
}

int SoldierBaseInfo::NowLevelAddDamage(int trainingLevel) {
    // Levels 0 and 1 share the first entry, and a level past the table's end throws.
    return BaseUtils::soldierLevelAddDamage.at(std::max(trainingLevel - 1, 0));
}

int SoldierBaseInfo::GetLevelUpFragment(int level) {
    if (level <= 0) return kUnlockFragments;
    // Level 0 takes 3 fragments, level 1 takes 6 and level 2 takes 10.
    return level == 1 ? kFirstLevelFragments : kFragmentsPerLevel * level;
}

int SoldierBaseInfo::GetLevelUpPrice(int level) { return kPricePerLevel * level + kUnlockPrice; }

bool SoldierBaseInfo::IsCanLevelUp(int fragmentCount, int level) {
    return fragmentCount >= GetLevelUpFragment(level);
}

int SoldierBaseInfo::GetTotalFragmentCount(int level, int fragment) {
    // Level 2 with 4 fragments held gives 4 + 5 * 2 * 3 / 2 = 19.
    return level < 1 ? fragment : fragment + kFragmentsPerLevel * level * (level + 1) / 2;
}

bool SoldierBaseInfo::IsSkillUnlock(int skillIndex, int level) const {
    return level >= soldierSkills.at(skillIndex).skillUnlockLevel;
}

const Engine::Template* SoldierBaseInfo::GetPrefab() const {
    return Manager::ResourceManager::GetCharacterModel(Engine::EnumName(elementalForce) + "/" +
                                                       Engine::EnumName(type));
}

}  // namespace Soldier
