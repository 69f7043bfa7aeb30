/*
 * Holds the building blocks from which skill routines are put together: numbers read from the
 * skill's record, targets, effects and what they do to units. Numbers come from the record through
 * V, T and Amount, and a record with too few effects throws ContentError. A missing target throws
 * NoTarget, which SkillController catches outside its loop, so the soldier's remaining skills for
 * that moment don't fire either.
 */
#include "puzzle/skills/SkillCast.h"

#include <fmt/core.h>

#include "engine/base/ContentError.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/skills/SkillScopeDamage.h"
#include "puzzle/skills/SkillScopeSlowDown.h"
#include "puzzle/skills/SkillScopeSustainedDamage.h"
#include "puzzle/skills/SkillSustainedDamage.h"
#include "puzzle/units/SoldierCharacter.h"
#include "puzzle/units/UnitTags.h"
#include "soldiers/catalogue/SoldierSkill.h"

using namespace Engine;

namespace Zumblo::Soldier::Skill {
namespace {

// Effects are numbered from 1, so number 2 reads index 1 and throws if the record has just one
// effect.
const ::Soldier::SkillEffect& EffectOf(const ::Soldier::SoldierSkill& skill, int number) {
    if (number > std::ssize(skill.effects))
        throw ContentError(fmt::format("the skill {} needs {} effects", EnumName(skill.skillName), number));
    return skill.effects[number - 1];
}

}  // namespace

float SkillCast::V(int number) const { return EffectOf(skill, number).value; }

float SkillCast::T(int number) const { return EffectOf(skill, number).time; }

// The fraction is cut off, not rounded: a quarter of 130 health is 32.
int SkillCast::OfHealth(float share) const { return static_cast<int>(share * soldier.MaxHealth); }

bool SkillCast::Chance() const { return Random::Value() <= skill.probability; }

CharaAttr& SkillCast::Target() const {
    if (!soldier.AttackTarget) throw NoTarget{};
    return *soldier.AttackTarget;
}

// Passes on only the units, so a caller can't tell whether the search was cut short.
std::vector<CharaAttr*> SkillCast::GetNearbyEnemies(float radius, int count) const {
    return NearbyEnemies::Find(soldier.GetNode().Position(), radius, count).units;
}

Node& SkillCast::OnSelf(const std::string& effect) const { return ShowAbove(effect, soldier); }

Node& SkillCast::OnTarget(const std::string& effect, float scale) const {
    return ShowAbove(effect, Target(), scale);
}

// The effect's node must carry SkillScopeDamage, and for SlowArea SkillScopeSlowDown as well. The
// same node is returned, so one call can be passed straight into the other.
Node& SkillCast::Area(Node& effect, int damage, int max) {
    effect.Require<SkillScopeDamage>().SetDamage(damage, max);
    return effect;
}

void SkillCast::SlowArea(Node& effect, float value, float time, int max) {
    effect.Require<SkillScopeSlowDown>().SetScopeSlowDown(value, time, max);
}

void SkillCast::BurnTarget(int damage) const {
    TimedSkill::Start<SkillSustainedDamage>(Target(), damage, T(1));
}

void SkillCast::LeaveFlames() const {
    OnSelf("FlameFloor").Require<SkillScopeSustainedDamage>().Begin(Amount(), T(1));
}

void SkillCast::EmpowerAlly() const {
    // Replaces the ally's bonus instead of adding to it: 5 followed by 8 leaves 8. Without an ally
    // nothing happens.
    if (SoldierCharacter* ally = ZumbloManager::Instance()->RandomGetSoldier(&soldier))
        ally->AddDamage = Amount();
}

void SkillCast::ThunderNearby(int count, bool slows) const {
    for (CharaAttr* unit : GetNearbyEnemies(kAreaRadius, count)) {
        CreateThunder(*unit, Amount());
        // The second effect is read only when the thunder slows, so a skill that only hurts needs
        // just one.
        if (slows) unit->SlowDown(V(2), T(2));
    }
}

void SkillCast::ThunderOnBoss() const {
    // With no boss on the field the skill does nothing, and with several only the first one found
    // is struck and confined.
    const std::vector<Node*> bosses = Scene::Current().FindWithTag(UnitTags::kBoss);
    if (bosses.empty()) return;
    auto& boss = bosses.front()->Require<CharaAttr>();
    CreateThunder(boss, Amount());
    boss.Confinement(V(2));
}

void SkillCast::HealCastle() const { Castle::Instance()->UpdateHealth(Amount()); }

}  // namespace Zumblo::Soldier::Skill
