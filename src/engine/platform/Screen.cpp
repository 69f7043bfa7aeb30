/*
 * Keeps the window's size, the canvas size and the scale between them in one shared record, which
 * SetWindowSize replaces as a whole.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Service.h"
#include "engine/scene/Scene.h"

namespace Engine::Screen {
namespace {

constexpr Vec2 kLargestSize{1440, 2520};

struct Metrics {
    Vec2 window = kDesignSize;
    Vec2 size = kDesignSize;
    float pixelsPerUnit = 1;
};

}  // namespace

Vec2 Size() { return Service<Metrics>().size; }
Vec2 WindowSize() { return Service<Metrics>().window; }
float PixelsPerUnit() { return Service<Metrics>().pixelsPerUnit; }

void SetWindowSize(Vec2 pixels) {
    // A side below one pixel is ignored, so the scale stays above zero and FromPixel can divide by
    // it.
    if (pixels == WindowSize() || pixels.x < 1 || pixels.y < 1) return;
    const float scale = std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
    // A window of 1920 by 1080 gives the scale 0.5625, and a width of 3413 that is cut to 1440.
    const Vec2 size{std::min(pixels.x / scale, kLargestSize.x), std::min(pixels.y / scale, kLargestSize.y)};
    Service<Metrics>() = {pixels, size, scale};
    Scene::Current().FitScreen();
}

Vec2 FromPixel(Vec2 pixel) { return (pixel - WindowSize() / 2) * Vec2{1, -1} / PixelsPerUnit(); }

}  // namespace Engine::Screen
