#pragma once

#include "engine/scene/Component.h"

namespace Factory::Character::Animation {

// Sits on a soldier's model, and passes the events of its attack animation on to whoever wears the model.
class AnimationMethod : public Engine::Component {
public:
    // The moment of the hit, and the end of the animation.
    void Attack();
    void AttackDone();

private:
    void OnEnable() override;
};

}  // namespace Factory::Character::Animation
