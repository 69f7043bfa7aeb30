#pragma once

#include <vector>

#include "puzzle/skills/NearbyEnemies.h"
#include "puzzle/skills/SkillEffects.h"

namespace Soldier {
struct SoldierSkill;
}

namespace Zumblo::Soldier::Skill {

// One firing of one skill: the routine that its name stands for, and the pieces that routines are made of.
class SkillCast {
public:
    // Thrown by a routine that needs a target when the soldier has none.
    struct NoTarget {};

    SkillCast(SoldierCharacter& soldier, const ::Soldier::SoldierSkill& skill)
        : soldier(soldier), skill(skill) {}

    // In SkillRoutines.cpp.
    void Run();

private:
    // The value and the time of the record's first or second effect, and the first value as a whole number.
    float V(int number) const;
    float T(int number) const;
    int Amount() const { return static_cast<int>(V(1)); }
    // That share of the soldier's maximum health.
    int OfHealth(float share) const;
    bool Chance() const;
    CharaAttr& Target() const;
    std::vector<CharaAttr*> GetNearbyEnemies(float radius, int count) const;

    Engine::Node& Ahead(const AimedEffect& aimed) const { return ShowAhead(aimed, soldier); }
    Engine::Node& OnSelf(const std::string& effect) const;
    Engine::Node& OnTarget(const std::string& effect, float scale = 1) const;

    // Answers the effect, for one that also slows.
    static Engine::Node& Area(Engine::Node& effect, int damage, int max = kNoLimit);
    static void SlowArea(Engine::Node& effect, float value, float time, int max = kNoLimit);
    void BurnTarget(int damage) const;
    void LeaveFlames() const;
    void EmpowerAlly() const;
    void ThunderNearby(int count, bool slows) const;
    void ThunderOnBoss() const;
    void HealCastle() const;

    SoldierCharacter& soldier;
    const ::Soldier::SoldierSkill& skill;
};

}  // namespace Zumblo::Soldier::Skill
