#pragma once

#include "engine/base/Math.h"

// The part of the window that the game fills. A *screen point* is in canvas units from its centre, y up:
// the same space as the world positions of interface nodes.
namespace Engine::Screen {

inline constexpr Vec2 kDesignSize{1080, 1920};
// The smallest letters that can still be read, in window pixels.
inline constexpr float kLegiblePixels = 12;
// The least size of the window: there the smallest texts, of 24 points, come out at the least size that can
// be read.
inline constexpr Vec2 kSmallestWindow = kDesignSize / 2;

// In canvas units: the design size, stretched on one axis as far as 3:4 or 9:21.
Vec2 Size();
inline Rect Bounds() { return Rect::Around({}, Size()); }

Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);
float PixelsPerUnit();
// The screen point of a window pixel, which is counted from the top left.
Vec2 FromPixel(Vec2 pixel);

}  // namespace Engine::Screen
