#include "puzzle/reactions/ElementalReaction.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/reactions/ReactionText.h"
#include "puzzle/units/CharaAttr.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

namespace Zumblo::Soldier {

void ElementalReaction::Bind(Binder& bind) { bind.Field("elementIcon", elementIcon); }

void ElementalReaction::AddElement(const AttackDamageInfo& info) {
    if (!enchantInfo || enchantInfo->elementalForce == info.elementalForce) Keep(info);
    ShowDamage(info);
    GetNode().Require<CharaAttr>().Hurt(info.damage);
}

void ElementalReaction::Keep(const AttackDamageInfo& info) {
    enchantInfo = info;
    elementIcon->sprite = ::Soldier::SoldierManager::Instance()->GetElementImage(info.elementalForce);
    elementIcon->GetNode().SetActive(true);
}

void ElementalReaction::ShowDamage(const AttackDamageInfo& info) const {
    ReactionText::ShowNear(GetNode().Position(), ReactionText::ColorOf(info.elementalForce))
        .SetText(std::to_string(info.damage));
}

void ElementalReaction::HideElementReaction() { elementIcon->GetNode().SetActive(false); }

void ElementalReaction::ResetElementReaction() {
    enchantInfo.reset();
    HideElementReaction();
}

}  // namespace Zumblo::Soldier
