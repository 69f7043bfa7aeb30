/*
 * Listens to the animator on its own node and draws a new AttackState on entering Attack.
 */
#include "puzzle/units/SoldierAttackState.h"

#include "engine/motion/Animator.h"
#include "engine/platform/Random.h"
#include "engine/scene/Binder.h"

using namespace Engine;

void SoldierAttackState::Bind(Binder& bind) {
    bind.Field("minRange", minRange);
    bind.Field("maxRange", maxRange);
}

void SoldierAttackState::OnEnable() {
    Animator& animator = GetNode().Require<Animator>();
    animator.stateEntered.Add(*this, [this, &animator](const std::string& state) {
        // The upper bound is exclusive, hence the + 1: 0 and 2 give 0, 1 or 2.
        if (state == "Attack") animator.SetInt("AttackState", Random::Range(minRange, maxRange + 1));
    });
}
