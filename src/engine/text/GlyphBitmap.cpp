/*
 * Thickens the coverage of a glyph by a radius and keeps its soft edge. The picture gains the
 * radius on each side, and its corner moves out as far, so the glyph stays where it was from its
 * origin.
 */
#include "engine/text/GlyphBitmap.h"

#include "engine/base/Math.h"

namespace Engine {

// A disc is stamped on every pixel of the shape. Unlike stroking the contours, that can't leave pinholes
// where the radius is larger than a curve's.
GlyphBitmap GlyphBitmap::Grown(int radius) const {
    constexpr int kFull = 255;
    const int span = 2 * radius + 1;
    // The distance inside the rim, times 255: for radius 2 the centre has 510, the rim 0 and the
    // corner about -211. Adding a pixel's coverage later makes a faint pixel reach less far than a
    // full one.
    std::vector<int> disc;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x)
            disc.push_back(RoundToInt((radius - std::hypot(x, y)) * kFull));
    }

    GlyphBitmap grown{width + 2 * radius, height + 2 * radius, left - radius, top + radius};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    const auto isFull = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && coverage[y * width + x] == kFull;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = coverage[y * width + x];
            if (covered == 0) continue;
            // Inside the shape a pixel sets only itself, which at radius 4 saves 81 steps; the
            // discs along the edge do the growing.
            if (isFull(x - 1, y) && isFull(x + 1, y) && isFull(x, y - 1) && isFull(x, y + 1)) {
                grown.coverage[(y + radius) * grown.width + x + radius] = kFull;
                continue;
            }
            for (int row = 0; row < span; ++row) {
                // The shape lies `radius` further in, so the disc around (x, y) begins at (x, y)
                // of the grown picture.
                std::uint8_t* pixels = &grown.coverage[(y + row) * grown.width + x];
                // The lower bound is what the pixel already has, so overlapping discs keep the
                // highest value in whatever order they come.
                for (int i = 0; i < span; ++i)
                    pixels[i] = std::clamp<int>(disc[row * span + i] + covered, pixels[i], kFull);
            }
        }
    }
    return grown;
}

}  // namespace Engine
