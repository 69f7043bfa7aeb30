#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // The top left corner from the glyph's origin, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    // The shape grown by `radius` pixels all round.
    GlyphBitmap Grown(int radius) const;
};

}  // namespace Engine
