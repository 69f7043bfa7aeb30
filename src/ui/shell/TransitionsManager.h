#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Manager {

// Hides a change of screen behind a wall of toy blocks, which stacks up and then falls away. It runs in real
// time, and no touch gets past it.
class TransitionsManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // A transition that is still playing starts over, and its callbacks are replaced.
    void OpenTransitions(Engine::Callback callback, Engine::Callback doneCallback);
    bool IsPlaying() const { return anim.IsPlaying(); }

private:
    void OnCreate() override;
    // Lets each piece fall by one screen, the lowest first. Answers when the last has arrived.
    float DropPieces(float start);
    void TransitionEvent();
    void TransitionsDone();

    // Waits above the screen. Each of its children comes after those it rests on.
    Engine::Ref<Engine::Node> wall;
    Engine::Ref<Engine::Node> logo;
    Engine::Tween anim;
    Engine::Callback transitionsEvent;
    Engine::Callback transitionsDoneEvent;
};

}  // namespace Manager
