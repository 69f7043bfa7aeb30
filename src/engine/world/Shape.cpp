/*
 * Measures shapes as a turned rectangle with a margin around it. Distances are taken along the
 * rectangle's own two axes, and the overlap test builds on them.
 */
#include "engine/world/Shape.h"

namespace Engine {
namespace {

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }

// How far the rectangle reaches from its centre along a direction.
float Reach(const Shape& shape, Vec2 direction) {
    // With axis (0.6, 0.8), half size (2, 1) and direction (1, 0) this is 0.6 * 2 + 0.8 * 1 = 2.
    return std::abs(Dot(shape.axis, direction)) * shape.halfSize.x +
           std::abs(Dot(Across(shape.axis), direction)) * shape.halfSize.y;
}

// Rectangles are apart exactly if their extents are apart along one of their four side directions.
// The radii play no part here.
bool RectanglesOverlap(const Shape& a, const Shape& b) {
    return std::ranges::all_of(
        std::initializer_list<Vec2>{a.axis, Across(a.axis), b.axis, Across(b.axis)}, [&](Vec2 direction) {
            return std::abs(Dot(b.centre - a.centre, direction)) <= Reach(a, direction) + Reach(b, direction);
        });
}

bool CornerTouches(const Shape& shape, const Shape& other) {
    const Vec2 right = shape.axis * shape.halfSize.x;
    const Vec2 up = Across(shape.axis) * shape.halfSize.y;
    for (const Vec2 corner : {right + up, right - up, -right + up, -right - up}) {
        if (other.DistanceTo(shape.centre + corner) <= shape.radius) return true;
    }
    return false;
}

}  // namespace

Rect Shape::Bounds() const {
    const Vec2 reach{Reach(*this, {1, 0}), Reach(*this, {0, 1})};
    return Rect{centre - reach, centre + reach}.Grown(radius);
}

// Anywhere in the rectangle this is minus the radius, not the depth. For half size (0.5, 0) and
// radius 0.5, a point 2 along the axis is 1.5 outside, so 1 away.
float Shape::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - centre;
    const Vec2 outside{std::max(std::abs(Dot(offset, axis)) - halfSize.x, 0.0f),
                       std::max(std::abs(Dot(offset, Across(axis))) - halfSize.y, 0.0f)};
    return outside.Length() - radius;
}

// Two rectangles that are apart are nearest at a corner of one of them.
bool Shape::Overlaps(const Shape& other) const {
    if (halfSize == Vec2{}) return other.DistanceTo(centre) <= radius;
    // The corner tests account for both radii, but miss two bars that cross like a plus sign, with
    // no corner near the other; the last test finds those.
    return CornerTouches(other, *this) || CornerTouches(*this, other) || RectanglesOverlap(*this, other);
}

}  // namespace Engine
