/*
 * Hit-tests a widget by its node's own rectangle, and takes screen points into a node's space by
 * inverting the transform that leads to the screen.
 */
#include "engine/widgets/PointerHandler.h"

#include "engine/render/View.h"
#include "engine/scene/Binder.h"

namespace Engine {

void PointerHandler::Bind(Binder& bind) { bind.Field("touchPadding", touchPadding); }

bool PointerHandler::Catches(Vec2 localPoint) const {
    return GetNode().LocalRect().Grown(touchPadding).Contains(localPoint);
}

Vec2 PointerHandler::PointIn(const Node& space, Vec2 screenPoint) {
    return (View::StateOf(space).toScreen * space.Transform()).Inverse().Point(screenPoint);
}

}  // namespace Engine
