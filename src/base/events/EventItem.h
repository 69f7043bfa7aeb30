#pragma once

#include "base/events/RandomEventType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Factory::GameEvent {

// The button of a random event. It slides onto the base page and stays until the reward is taken.
class EventItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void EventShow(RandomEventType type);
    // Slides out, and is then destroyed.
    void EventExit();
    RandomEventType EventType() const { return eventType; }

private:
    // An animator forgets its state whenever the page is hidden.
    void OnEnable() override { Animate(); }
    void Animate();

    Engine::Ref<Engine::Node> content;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Button> openBtn;
    RandomEventType eventType{};
};

}  // namespace Factory::GameEvent
