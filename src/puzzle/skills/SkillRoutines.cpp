/*
 * Turns the name of a skill into what it does, through one switch over constants that say where
 * the aimed effects go. A case takes its number from Amount(), OfHealth() or V(), may roll
 * Chance() first, and then either writes to the soldier, calls the target, or places an effect and
 * works on the enemies around it. Those last ones are nested calls that read from the inside out:
 * the effect is placed, then its area is hurt, then slowed. The timed skills are only started here
 * and go on by themselves after the cast.
 */
#include "puzzle/skills/SkillCast.h"
#include "puzzle/skills/SkillRandomDamage.h"
#include "puzzle/skills/SkillSustainedHealing.h"
#include "puzzle/units/SoldierCharacter.h"
#include "soldiers/catalogue/SoldierSkill.h"

// What each skill does. When it fires, and with what numbers, is in the catalogue.

namespace Zumblo::Soldier::Skill {
namespace {

using enum AimedEffect::Pose;

// The most enemies that a limited skill reaches.
constexpr int kFew = 3;
constexpr float kWaterHitScale = 0.5f;

// clang-format off
//                                                up     down  sideways
constexpr AimedEffect kBeam     {"SkillBeam",     1.5f,  1.5f, 1,     Turned};
constexpr AimedEffect kHedwig   {"SkillHedwig",   1.5f,  1.5f, 1,     Turned};
// Goes 2 ahead of a soldier heading up and 1.5 ahead of one heading down or sideways. As a Turned
// one it also rotates with the road, unlike the Upright ones below.
constexpr AimedEffect kVenita   {"SkillVenita",   2,     1.5f, 1.5f,  Turned};
constexpr AimedEffect kOrman    {"SkillOrman",    2,     1,    1,     Turned};
constexpr AimedEffect kGaubert  {"SkillGaubert",  1.5f,  1,    1,     Turned};
constexpr AimedEffect kCwikla   {"SkillCwikla",   1,     1,    1,     Upright};
constexpr AimedEffect kVegard   {"SkillVegard",   1.5f,  0.5f, 1.25f, Upright};
constexpr AimedEffect kValleri  {"SkillValleri",  2,     1,    1.25f, Upright};
constexpr AimedEffect kHerrema  {"SkillHerrema",  2,     1,    1,     Upright};
// Mirrored for a soldier heading left, but never turned up or down.
constexpr AimedEffect kElara    {"SkillElara",    2,     1,    1,     Mirrored};
constexpr AimedEffect kMenditto {"SkillMenditto", 2.25f, 1,    1.25f, Upright};
// clang-format on

}  // namespace

// There is no default, so a name without a case would do nothing at all. Several cases assign to
// the soldier's fields instead of adding to them, so a cast replaces the value that was there.
void SkillCast::Run() {
    using enum ::Soldier::SoldierSkillName;
    // clang-format off
    switch (skill.skillName) {
    // Ice
    case Mia1:      soldier.AddDamage = Amount(); OnTarget("AttackHit"); break;
    // The roll comes before Ahead(), so a failed one shows no effect either.
    case Vacuna1:   if (Chance()) Area(Ahead(kBeam), Amount()); break;
    case Britany1:  OnTarget("SkillFreeze"); Target().Freeze(V(1)); break;
    case Burstein1:
    case Hedwig1:   soldier.SetShieldValue(Amount()); break;
    // Amount() is worked out once and goes to both fields.
    case Burstein2: soldier.AddDamage = soldier.healingValue = Amount(); break;
    case Hedwig2:   Area(Ahead(kHedwig), Amount()); break;
    case Vegard1:   if (Chance()) soldier.AttackTargetDamage(); break;
    // The area is hurt before it is slowed, because the inner call has to finish first.
    case Vegard2:   if (Chance()) SlowArea(Area(Ahead(kVegard), Amount()), V(1), T(1)); break;

    // Water
    case Henley1:   OnTarget("WaterHit", kWaterHitScale); soldier.AddDamage = Amount(); break;
    case Pilger1:   EmpowerAlly(); break;
    case Cwikla1:   if (Chance()) Area(Ahead(kCwikla), OfHealth(V(1))); break;
    case Venita1:   OnSelf("AddDamage"); soldier.AddDamage = Amount(); break;
    case Venita2:   Area(Ahead(kVenita), OfHealth(V(1))); break;
    case Podell1:   break;
    // One roll decides both, so the critical damage and the dodge come together or not at all.
    case Podell2:   if (Chance()) { soldier.CritDamage = V(1); soldier.DodgeValue = 1; } break;
    // T(1) is the time between two heals and not a total, since this skill keeps the base
    // Interval() and runs until the carrier dies.
    case Gaubert1:  TimedSkill::Start<SkillSustainedHealing>(soldier, Amount(), T(1)); break;
    case Gaubert2:  Area(Ahead(kGaubert), OfHealth(V(1))); break;

    // Grass
    case Valleri1:  Area(Ahead(kValleri), Amount()); break;
    // Only a target at full health takes the extra damage.
    case Vontell1:  if (Target().NowHealth == Target().MaxHealth) soldier.AddDamage = Amount(); break;
    case Aminda1:   if (Chance()) HealCastle(); break;
    case Herrema1:  Area(Ahead(kHerrema), Amount(), kFew); break;
    case Herrema2:  break;
    // V(2) is used as a time here: it is how long the target is held in place.
    case Mudads1:   soldier.AddDamage = Amount(); Target().Confinement(V(2)); OnTarget("SkillMudads"); break;
    case Mudads2:   HealCastle(); break;
    // The healing is set on every cast; only the dodge depends on the roll.
    case Simson1:   soldier.healingValue = Amount(); if (Chance()) soldier.DodgeValue = 1; break;
    case Simson2:   Area(OnSelf("SkillSimson"), Amount()); break;

    // Fire
    case Vellamo1:  BurnTarget(Amount()); break;
    case Orman1:    Area(Ahead(kOrman), Amount()); break;
    case Dorian1:   Target().SlowDown(V(1), T(1)); break;
    // The limit is passed to both calls, one for the hits and one for the slow-down.
    case Elara1:    SlowArea(Area(Ahead(kElara), Amount(), kFew), V(2), T(2), kFew); break;
    // The damage is replaced, while the blood value is added to what the soldier already has.
    case Elara2:    soldier.AddDamage = Amount(); soldier.SuckBloodValue += V(2); break;
    case Kieran1:   BurnTarget(OfHealth(V(1))); soldier.SuckBloodValue += V(2); break;
    case Kieran2:   if (Chance()) LeaveFlames(); break;
    case Jodoc1:    soldier.SetShieldValue(OfHealth(V(1))); break;
    case Jodoc2:    Target().GoBackwards(); break;

    // Thunder
    case Demuynck1: if (Chance()) soldier.SetShieldValue(OfHealth(V(1))); break;
    case Abrell1:   if (Chance()) SlowArea(OnSelf("SkillScopeSlowDown"), V(1), T(1), kFew); break;
    case Bracone1:  if (Chance()) soldier.DodgeValue = 1; break;
    case Solanki1:  if (Chance()) ThunderNearby(kFew, /*slows=*/false); break;
    case Menditto1: Area(Ahead(kMenditto), OfHealth(V(1)), kFew); soldier.SuckBloodValue += V(2); break;
    case Menditto2: soldier.AddDamage = OfHealth(V(2)); break;
    case Dunno1:    if (Chance()) ThunderNearby(kFew, /*slows=*/true); break;
    case Dunno2:    SlowArea(Area(OnSelf("SkillDunno"), Amount(), kFew), V(2), T(2), kFew); break;
    case Cecilia1:  ThunderOnBoss(); break;
    // Amount() is the damage of each bolt, and T(1) the time from one bolt to the next.
    case Cecilia2:  TimedSkill::Start<SkillRandomDamage>(soldier, Amount(), T(1)); break;
    }
    // clang-format on
}

}  // namespace Zumblo::Soldier::Skill
