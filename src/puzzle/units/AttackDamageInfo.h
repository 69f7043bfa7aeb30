#pragma once

#include "core/types/ElementalForce.h"
#include "engine/base/Ref.h"

namespace Zumblo::Soldier {

class CharaAttr;

// One hit on an enemy or the boss.
struct AttackDamageInfo {
    ::Soldier::ElementalForce elementalForce = ::Soldier::ElementalForce::Normal;
    int damage = 0;
    Engine::Ref<CharaAttr> attacker;
};

}  // namespace Zumblo::Soldier
