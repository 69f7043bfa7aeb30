#pragma once

#include "engine/base/Math.h"

namespace Engine {

// All that lies within `radius` of a rectangle, in the world. A box has no radius, a circle's rectangle is a
// point and a capsule's a line, so one test serves every pair. Shapes that only touch count as overlapping.
struct Shape {
    Vec2 centre;
    // The direction of the rectangle's width; of length 1.
    Vec2 axis{1, 0};
    Vec2 halfSize;
    float radius = 0;

    static Shape Circle(Vec2 centre, float radius) { return {.centre = centre, .radius = radius}; }
    Rect Bounds() const;
    // Zero or less inside.
    float DistanceTo(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
};

}  // namespace Engine
