/*
 * Turns each hit into damage, floating texts and, when its element meets a different kept one, a
 * reaction. `AddElement` drives it all: it keeps or compares the element, finds the pair in a
 * table, shows the texts, lets `React` apply the effect and then clears the kept element. The
 * strength and the attacker of a reaction come from the hit that sets it off, not from the kept
 * one.
 */
#include "puzzle/reactions/ElementalReaction.h"

#include "core/Config.h"
#include "engine/base/Enum.h"
#include "engine/scene/Binder.h"
#include "engine/text/Translations.h"
#include "engine/widgets/Image.h"
#include "puzzle/reactions/ReactionText.h"
#include "puzzle/skills/SkillScopeDamage.h"
#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/SoldierCharacter.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

namespace Zumblo::Soldier {
namespace {

using Element = ::Soldier::ElementalForce;
using enum ElementalReactionType;

struct Reaction {
    // In either order.
    Element one;
    Element other;
    ElementalReactionType type;
    // Of its name.
    Color color;
};

constexpr Color kSteamColor{1, 0.497698f, 0.1273585f};
// Holds all ten pairs of the five elements once each. A pair of equal elements isn't listed, and
// neither is `Normal`, so for those `FindReaction` returns null.
constexpr Reaction kReactions[] = {
    {Element::Fire, Element::Water, Evaporate, kSteamColor},
    {Element::Fire, Element::Ice, Melt, kSteamColor},
    {Element::Fire, Element::Thunder, Overload, ReactionText::ColorOf(Element::Thunder)},
    {Element::Fire, Element::Grass, Combustion, ReactionText::ColorOf(Element::Fire)},
    {Element::Water, Element::Ice, Freeze, ReactionText::ColorOf(Element::Ice)},
    {Element::Water, Element::Thunder, ElectricShock, ReactionText::ColorOf(Element::Thunder)},
    {Element::Water, Element::Grass, Treat, ReactionText::ColorOf(Element::Grass)},
    {Element::Ice, Element::Thunder, Superconducting, ReactionText::ColorOf(Element::Thunder)},
    {Element::Ice, Element::Grass, Shield, ReactionText::ColorOf(Element::Grass)},
    {Element::Thunder, Element::Grass, ThunderBlast, ReactionText::ColorOf(Element::Thunder)},
};

constexpr float kChainRadius = 3;
constexpr int kChainLinks = 2;
// How long the arc is drawn, in world units.
constexpr float kArcLength = 2;

const Reaction* FindReaction(Element kept, Element struck) {
    for (const Reaction& reaction : kReactions) {
        // Sorting both pairs makes the order of the hits irrelevant: Water on Fire finds the same
        // entry as Fire on Water.
        if (std::minmax(reaction.one, reaction.other) == std::minmax(kept, struck)) return &reaction;
    }
    return nullptr;
}

void ShowArc(Vec2 from, Vec2 to) {
    Node& effect = BattleEffects::ShowSkill("Superconducting", Lerp(from, to, 0.5f));
    Node& arc = effect.At("Arc");
    arc.SetRotation((to - from).Angle());
    // Stretches the arc along its length only: a distance of 3 gives a scale of 1.5. Anything
    // shorter than the arc itself keeps scale 1, so it doesn't shrink to nothing between close
    // units.
    arc.SetScale({std::max(Distance(from, to) / kArcLength, 1.0f), 1});
}

}  // namespace

void ElementalReaction::Bind(Binder& bind) { bind.Field("elementIcon", elementIcon); }

void ElementalReaction::AddElement(const AttackDamageInfo& info) {
    // A repeat of the kept element replaces the stored hit. After this line `enchantInfo` is set,
    // which the next one needs; a first hit is compared with itself and finds no reaction.
    if (!enchantInfo || enchantInfo->elementalForce == info.elementalForce) Keep(info);
    const Reaction* reaction = FindReaction(enchantInfo->elementalForce, info.elementalForce);
    if (reaction) {
        ReactionText::ShowNear(GetNode().Position(), reaction->color,
                               Translations::Format("ElementalReaction/" + EnumName(reaction->type)));
    }
    // Shows the hit's own damage, without the factor that a reaction may apply.
    ShowDamage(info);
    React(reaction ? reaction->type : Normal, info);
    if (reaction) ResetElementReaction();
}

// Each case deals the damage in its own way, so a new type needs its own branch or the hit does
// nothing. `times` rounds to whole points: a factor of 1.5 would turn 10 into 15.
void ElementalReaction::React(ElementalReactionType reactionType,
                              const AttackDamageInfo& activationInfo) const {
    auto& unit = GetNode().Require<CharaAttr>();
    const int damage = activationInfo.damage;
    const auto times = [damage](float factor) { return RoundToInt(factor * damage); };
    switch (reactionType) {
        case Normal:
            return unit.Hurt(damage);
        case Overload:
            return unit.Hurt(times(Config::elementalReactionOverload));
        case Melt:
            return unit.Hurt(times(Config::elementalReactionMelt));
        case Evaporate:
            return unit.Hurt(times(Config::elementalReactionEvaporate));
        case Combustion:
            return unit.Hurt(times(Config::elementalReactionCombustion));
        case ElectricShock:
            unit.Hurt(damage);
            return unit.SlowDown(Config::elementalReactionElectricShockSlowDown,
                                 Config::elementalReactionElectricShockTime);
        case Superconducting:
            unit.Hurt(damage);
            return Chain(damage);
        case Freeze:
            unit.Hurt(damage);
            return unit.Freeze(Config::elementalReactionFreeze);
        case Treat:
            unit.Hurt(damage);
            // The attacker may be gone by the time its hit lands, and then only the healing is
            // dropped.
            if (activationInfo.attacker)
                activationInfo.attacker->Recover(times(Config::elementalReactionTreat));
            return;
        case Shield:
            unit.Hurt(damage);
            // The cast gives null for a missing attacker as well as for one that isn't a
            // `SoldierCharacter`; the damage is dealt in both cases.
            if (auto* soldier = dynamic_cast<SoldierCharacter*>(activationInfo.attacker.Get()))
                soldier->SetShieldValue(times(Config::elementalReactionShield));
            return;
        // The unit isn't hurt directly here: the spawned blast carries the damage.
        case ThunderBlast:
            return BattleEffects::ShowSkill("ThunderBlast", GetNode().Position())
                .Require<Skill::SkillScopeDamage>()
                .SetDamage(times(Config::elementalReactionThunderBlast));
    }
}

// The struck unit may be a link of its own chain.
void ElementalReaction::Chain(int damage) const {
    Vec2 from = GetNode().Position();
    float share = 1;
    // The search is made once, around the struck unit, so later links don't extend the reach.
    for (CharaAttr* link : Skill::NearbyEnemies::Find(from, kChainRadius, kChainLinks).units) {
        const Vec2 to = link->GetNode().Position();
        // The exchange moves the start on to this link, so each arc begins where the previous one
        // ended.
        ShowArc(std::exchange(from, to), to);
        // Halved before use: a hit of 100 gives the first link 50 and the second 25, on top of the
        // full damage already dealt to the struck unit.
        share /= 2;
        link->Hurt(RoundToInt(share * damage));
    }
}

void ElementalReaction::Keep(const AttackDamageInfo& info) {
    enchantInfo = info;
    elementIcon->sprite = ::Soldier::SoldierManager::Instance()->GetElementImage(info.elementalForce);
    elementIcon->GetNode().SetActive(true);
}

void ElementalReaction::ShowDamage(const AttackDamageInfo& info) const {
    ReactionText::ShowNear(GetNode().Position(), ReactionText::ColorOf(info.elementalForce),
                           std::to_string(info.damage));
}

// Hides only the badge. The element stays kept and can still react, unlike after
// `ResetElementReaction`.
void ElementalReaction::HideElementReaction() { elementIcon->GetNode().SetActive(false); }

// Also runs whenever the component is enabled, so a unit that is used again doesn't start with an
// old element.
void ElementalReaction::ResetElementReaction() {
    enchantInfo.reset();
    HideElementReaction();
}

}  // namespace Zumblo::Soldier
