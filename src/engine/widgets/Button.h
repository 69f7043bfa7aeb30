#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Wire.h"
#include "engine/widgets/Pressable.h"

namespace Engine {

// A click runs the operation that the template wired it to, and then the handlers that code has added.
class Button : public Pressable {
public:
    void Bind(Binder& bind) override;
    // Runs what a click runs, whether or not the button can act.
    void Click();

    Event<> onClick;
    // Run by a press while the button can't act, so that it can say why.
    Event<> onRefused;
    // The template's field "onClick".
    Wire wire;

private:
    void OnPressed() override;
    void OnRefused() override { onRefused(); }
};

}  // namespace Engine
