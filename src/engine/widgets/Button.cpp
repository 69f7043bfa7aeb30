#include "engine/widgets/Button.h"

#include "engine/scene/Binder.h"

namespace Engine {

void Button::Bind(Binder& bind) {
    Pressable::Bind(bind);
    bind.Field("onClick", wire);
}

void Button::OnPressed() {
    wire.Run(GetNode());
    onClick();
}

}  // namespace Engine
