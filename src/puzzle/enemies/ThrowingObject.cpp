/*
 * Chases a soldier and bursts on contact or arrival. While the target is in battle its position is
 * copied into targetPosition each frame, so a projectile that loses its target flies on to the
 * last point copied.
 */
#include "puzzle/enemies/ThrowingObject.h"

#include "engine/scene/Binder.h"
#include "engine/world/Collider.h"
#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/SoldierCharacter.h"
#include "puzzle/units/UnitTags.h"

using namespace Engine;

namespace Zumblo::Enemy {

std::string ThrowingObject::EffectName(ThrowingObjectType type) { return "ThrowingObject" + EnumName(type); }

void ThrowingObject::Bind(Binder& bind) {
    Projectile::Bind(bind);
    bind.Field("type", type);
}

void ThrowingObject::OnUpdate() {
    // A unit that has left the battle may be back on the board as another soldier.
    if (target && !target->IsInBattle()) target = nullptr;
    if (target) targetPosition = target->GetNode().Position();
    if (FlyTowards(targetPosition)) Burst();
}

void ThrowingObject::OnContact(Collider& other) {
    if (other.GetNode().tag == UnitTags::kSoldier) Burst();
}

void ThrowingObject::Burst() {
    // The node is switched off, not destroyed, so the soldier is let go here.
    target = nullptr;
    GetNode().SetActive(false);
    BattleEffects::Show(EffectName(type) + "Boom", GetNode().Position());
}

}  // namespace Zumblo::Enemy
