#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Zumblo {

// A place on the board, or a step between two: a column from the left and a row from the bottom.
struct Slot {
    int x = 0;
    int y = 0;

    static Slot Nearest(Engine::Vec2 point) {
        return {Engine::RoundToInt(point.x), Engine::RoundToInt(point.y)};
    }
    Engine::Vec2 Point() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Slot operator+(Slot other) const { return {x + other.x, y + other.y}; }
    constexpr Slot operator-(Slot other) const { return {x - other.x, y - other.y}; }
    constexpr auto operator<=>(const Slot&) const = default;
};

// The slots of a piece, in the order of its cells.
using Shape = std::vector<Slot>;

inline Shape Moved(Shape shape, Slot step) {
    for (Slot& slot : shape) slot = slot + step;
    return shape;
}

// A quarter turn about the centre or a corner of a slot.
inline Shape Turned(Shape shape, Engine::Vec2 pivot, bool isClockwise) {
    for (Slot& slot : shape) {
        const Engine::Vec2 arm = slot.Point() - pivot;
        slot =
            Slot::Nearest(pivot + (isClockwise ? Engine::Vec2{arm.y, -arm.x} : Engine::Vec2{-arm.y, arm.x}));
    }
    return shape;
}

}  // namespace Zumblo
