#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/text/GlyphPage.h"

namespace Engine {

class Font;

// Pictures of the glyphs that have been drawn in this launch. They are made at a few sizes only, so that all
// labels share a page or two.
class GlyphAtlas {
public:
    struct Picture {
        // Null for a glyph with nothing to see.
        Texture* texture = nullptr;
        // In ems from the glyph's origin.
        Rect area;
        Rect uv;
    };

    // The glyph grown by `outline`, which is in the units of `fontSize`; 0 gives the glyph itself.
    const Picture& Get(const Font& font, unsigned glyph, float fontSize, float outline);

private:
    Picture Store(const GlyphBitmap& bitmap, int pixelsPerEm);

    std::map<std::tuple<const Font*, unsigned, int, int>, Picture> pictures;
    std::deque<GlyphPage> pages;
};

}  // namespace Engine
