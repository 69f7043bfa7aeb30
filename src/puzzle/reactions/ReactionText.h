#pragma once

#include "core/types/ElementalForce.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zumblo::Soldier {

// A number or a word that pops up over the fight, rises and fades, in real time.
class ReactionText : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Shows one from the pool somewhere around a point of the world, and answers its label to be filled.
    static Engine::Label& ShowNear(Engine::Vec2 position, Engine::Color color);
    static Engine::Color ColorOf(::Soldier::ElementalForce element);

    void ShowAnim(Engine::Vec2 position);

private:
    Engine::Ref<Engine::Label> text;
};

}  // namespace Zumblo::Soldier
