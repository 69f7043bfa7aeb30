#pragma once

#include <functional>

#include "engine/render/Visual.h"

// What can be seen of the scene. Drawing, the hit test and the test driver all ask here, so they agree.
namespace Engine::View {

// Visits, in tree order, each node with a `Visual` that is shown. What lies far outside a mask is left out.
void Walk(const std::function<void(Node&, const ViewState&)>& visit);

// `isHidden` is set unless the node is active, and hidden by no canvas, alpha or scale.
ViewState StateOf(const Node& node);
inline bool IsShown(const Node& node) { return !StateOf(node).isHidden; }
// The node's rectangle in screen points, for the world as for the interface.
Rect ScreenRect(const Node& node);

// The frontmost node that catches a touch at a screen point.
Node* HitTest(Vec2 screenPoint);

}  // namespace Engine::View
