/*
 * Turns a collider's local fields into a `Shape` in the world, worked out anew at each call, and
 * keeps the collider registered with `Physics` while it is enabled.
 */
#include "engine/world/Collider.h"

#include "engine/base/Service.h"
#include "engine/scene/Binder.h"
#include "engine/world/Physics.h"

namespace Engine {

void Collider::Bind(Binder& bind) {
    bind.Field("shape", shape);
    bind.Field("offset", offset);
    bind.Field("radius", radius);
    bind.Field("size", size);
}

Shape Collider::WorldShape() const {
    const Affine& transform = GetNode().Transform();
    const Vec2 centre = transform.Point(offset);
    const Vec2 scale{transform.xAxis.Length(), transform.yAxis.Length()};
    // A `Shape` can't hold an ellipse, so the larger scale counts: radius 0.5 at scale (2, 1)
    // gives 1.
    if (shape == Kind::Circle) return Shape::Circle(centre, radius * std::max(scale.x, scale.y));

    const Vec2 half = size * scale / 2;
    // A capsule of size (2, 1) at scale 1 has half (1, 0.5) and rounding 0.5, which leaves a line
    // of half length 0.5.
    const float rounding = shape == Kind::Capsule ? std::min(half.x, half.y) : 0;
    // A width scaled to nothing has no direction, and dividing by it would spoil the axis.
    const Vec2 axis = scale.x > 0 ? transform.xAxis / scale.x : Vec2{1, 0};
    return {centre, axis, half - Vec2{rounding, rounding}, rounding};
}

void Collider::OnEnable() { ticket = Service<Physics>().Add(*this); }

void Collider::OnDisable() { Service<Physics>().Remove(ticket); }

}  // namespace Engine
