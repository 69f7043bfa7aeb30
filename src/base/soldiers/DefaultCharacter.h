#pragma once

#include "core/amount/BigDecimal.h"
#include "engine/scene/Component.h"

namespace Factory::Character {

// Whoever fights in the base. A soldier's health is a whole number and an enemy's a decimal, so each takes
// one of the two kinds of damage.
class DefaultCharacter : public Engine::Component {
public:
    virtual void Hurt(int /*damage*/, bool /*isCriticalHit*/) {}
    // By value: an enemy scales its copy for a critical hit.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void Hurt(BigDecimal /*damage*/, bool /*isCriticalHit*/) {}
    virtual void Dead() {}
    // The model's attack has reached its hit, and its end.
    virtual void AttackEvent() {}
    virtual void AttackDone() {}
};

}  // namespace Factory::Character
