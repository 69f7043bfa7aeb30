/*
 * Sends a press and a direct call alike through Click, where the wire runs before the handlers.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Binder.h"

namespace Engine {

void Button::Bind(Binder& bind) {
    Pressable::Bind(bind);
    bind.Field("onClick", wire);
}

void Button::Click() {
    wire.Run(GetNode());
    onClick();
}

void Button::OnPressed() { Click(); }

}  // namespace Engine
