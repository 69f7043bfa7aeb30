/*
 * Listens to the animator on the model's own node and turns two of its events, told apart by name,
 * into calls on the wearer, which is looked for on the parent node.
 */
#include "puzzle/units/AnimationMethod.h"

#include "base/soldiers/DefaultCharacter.h"
#include "engine/motion/Animator.h"
#include "puzzle/units/CharaAttr.h"

using Zumblo::Soldier::CharaAttr;

namespace Factory::Character::Animation {
namespace {

// The wearer is one of two types, so `tell` is a generic lambda that works for both. A parent with
// neither is passed over, but the model must have a parent.
void TellWearer(const Engine::Node& model, const auto& tell) {
    if (auto* fighter = model.Parent()->Get<DefaultCharacter>()) {
        tell(*fighter);
    } else if (auto* unit = model.Parent()->Get<CharaAttr>()) {
        tell(*unit);
    }
}

}  // namespace

void AnimationMethod::OnEnable() {
    GetNode().Require<Engine::Animator>().eventRaised.Add(*this, [this](const std::string& name) {
        if (name == "Attack") Attack();
        if (name == "AttackDone") AttackDone();
    });
}

void AnimationMethod::Attack() {
    TellWearer(GetNode(), [](auto& wearer) { wearer.AttackEvent(); });
}

void AnimationMethod::AttackDone() {
    TellWearer(GetNode(), [](auto& wearer) { wearer.AttackDone(); });
}

}  // namespace Factory::Character::Animation
