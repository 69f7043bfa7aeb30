#pragma once

#include "engine/scene/Node.h"
#include "ui/kit/Countdown.h"

namespace Factory::GameEvent {

// One timed boost of the base, with its entry in the dialog and its status icon. Its end is saved as a date,
// so it runs on while the game is closed.
class Boost : public Engine::Object {
public:
    using SetMultiple = void (*)(float multiple);

    Boost(const char* key, float multiple, SetMultiple setMultiple)
        : key(key), multiple(multiple), setMultiple(setMultiple) {}

    // Takes up what is left of a saved boost, and wires the entry's button.
    void Init();

    Engine::Ref<Engine::Node> item;
    Engine::Ref<Engine::Node> icon;

private:
    void Take();
    // For the whole length of a boost, from now.
    void RunAnew();
    void Run(float seconds);
    void Apply(bool isRunning);

    const char* key;
    float multiple;
    SetMultiple setMultiple;
    Ui::Countdown countdown;
};

}  // namespace Factory::GameEvent
