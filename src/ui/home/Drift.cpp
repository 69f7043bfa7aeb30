/*
 * Moves a node sideways each frame and wraps its position.
 */
#include "ui/home/Drift.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Ui {

void Drift::Bind(Binder& bind) { bind.Field("speed", speed); }

void Drift::OnUpdate() {
    Node& node = GetNode();
    const float lap = node.Parent()->Size().x + node.Size().x;
    const Vec2 position = node.AnchoredPosition();
    // The remainder lies within half a lap of 0: with a lap of 1200, 601 becomes -599.
    node.SetAnchoredPosition({std::remainder(position.x + speed * Time::RealDelta(), lap), position.y});
}

}  // namespace Ui
