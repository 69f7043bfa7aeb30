#pragma once

#include <vector>

#include "core/types/ElementalForce.h"
#include "core/types/RareType.h"
#include "core/types/SoldierType.h"
#include "soldiers/catalogue/SoldierSkill.h"

namespace Engine {
struct Template;
}

namespace Soldier {

// The catalogue's record of one soldier, with the values that follow from it at a level. Level 0 is a
// soldier that the player doesn't own yet.
struct SoldierBaseInfo {
    RareType rareType = RareType::R;
    SoldierType type = SoldierType::Normal;
    ElementalForce elementalForce = ElementalForce::Normal;
    int health = 0;
    float speed = 0;
    float healthGrowth = 0;
    float speedGrowth = 0;
    std::vector<const Engine::Sprite*> heads;
    std::vector<SoldierSkill> soldierSkills;

    void Fields(Engine::Record& record);

    // In battle a soldier's health is also the damage that it deals.
    int NowMaxHealth(int level) const;
    float NowMaxSpeed(int level) const;
    // The health that training in the base adds.
    static int NowLevelAddDamage(int trainingLevel);

    // The fragments and the coins that the step from `level` to the next takes.
    static int GetLevelUpFragment(int level);
    static int GetLevelUpPrice(int level);
    // Coins play no part in this.
    static bool IsCanLevelUp(int fragmentCount, int level);
    // How far a soldier has come, as the weighted fragment pick counts it.
    static int GetTotalFragmentCount(int level, int fragment);

    bool IsSkillUnlock(int skillIndex, int level) const;
    const Engine::Sprite* GetHead() const { return heads.front(); }
    // The template of the soldier's model.
    const Engine::Template* GetPrefab() const;
};

}  // namespace Soldier
