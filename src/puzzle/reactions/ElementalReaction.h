#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "puzzle/reactions/ElementalReactionType.h"
#include "puzzle/units/AttackDamageInfo.h"

namespace Engine {
class Image;
}

namespace Zumblo::Soldier {

// Takes the soldiers' hits on an enemy or the boss. The unit keeps the element of the first hit, and shows it
// as a badge, until a hit of another element sets off a reaction and uses it up.
class ElementalReaction : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Deals the hit's damage to the unit.
    void AddElement(const AttackDamageInfo& info);
    void HideElementReaction();
    void ResetElementReaction();

private:
    void OnEnable() override { ResetElementReaction(); }
    void Keep(const AttackDamageInfo& info);
    void ShowDamage(const AttackDamageInfo& info) const;
    void React(ElementalReactionType reactionType, const AttackDamageInfo& activationInfo) const;
    void Chain(int damage) const;

    Engine::Ref<Engine::Image> elementIcon;
    // The hit whose element the unit keeps.
    std::optional<AttackDamageInfo> enchantInfo;
};

}  // namespace Zumblo::Soldier
