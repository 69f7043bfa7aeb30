/*
 * Reads the shared colour and touch switch; with the switch off, Catches refuses points inside
 * LocalRect too.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Binder.h"

namespace Engine {

void Graphic::Bind(Binder& bind) {
    bind.Field("color", color);
    bind.Field("takesTouches", takesTouches);
}

bool Graphic::Catches(Vec2 localPoint) const {
    return takesTouches && GetNode().LocalRect().Contains(localPoint);
}

}  // namespace Engine
