#pragma once

#include "engine/base/Math.h"

namespace Engine {

// Where a node sits in its parent. The anchors are fractions of the parent's rectangle; when they differ the
// node stretches with it. Under a parent without a size, as in the world, only position, rotation and scale
// matter.
struct Placement {
    // Of the pivot, from the anchors.
    Vec2 position;
    // Added to the span of the anchors.
    Vec2 size;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    // Degrees, counter-clockwise.
    float rotation = 0;
    // Placed as if its parent were the screen.
    bool isOnScreen = false;

    bool operator==(const Placement&) const = default;
};

}  // namespace Engine
