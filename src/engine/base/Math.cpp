/*
 * Does the longer vector and map calculations. `Affine::From` takes its axes from `Rotated`, so a
 * map turned by a multiple of 90 degrees has exact axes too.
 */
#include "engine/base/Math.h"

namespace Engine {

Vec2 Vec2::Rotated(float degrees) const {
    if (degrees == 0) return *this;
    // Quarter turns are exact, so that what sits on a grid stays on it.
    if (const float quarters = degrees / 90; quarters == std::floor(quarters)) {
        const Vec2 turns[] = {*this, {-y, x}, {-x, -y}, {y, -x}};
        // The mask wraps full and negative turns: -90 gives -1 & 3 = 3, a quarter turn clockwise,
        // and 450 gives 5 & 3 = 1.
        return turns[static_cast<long>(quarters) & 3];
    }
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    return Distance(from, to) <= distance ? to : from + (to - from).Normalized() * distance;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Vec2{1, 0}.Rotated(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the old origin maps back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Each side adds up how far both edges of the mapped rectangle reach along it. A rectangle 2
    // wide and 4 high, turned by 90 degrees, gets 0 * 2 + 1 * 4 = 4 wide and 2 high.
    return Rect::Around(Point(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace Engine
