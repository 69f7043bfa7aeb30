#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Factory::Character {

// The speech bubble of a soldier who found no room at a machine.
class SoldierLeave : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Picks a complaint, and follows `target` from now on.
    void Init(Engine::Node& target);
    void Remove();

private:
    void OnLateUpdate() override;

    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Node> barPoint;
};

}  // namespace Factory::Character
