#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphBitmap.h"

namespace Engine {

// A texture that fills up with white glyphs, on shelves of like height.
class GlyphPage : public Texture {
public:
    // The empty pixels around each glyph, so that neighbours stay apart in the smallest mipmap.
    static constexpr int kMargin = 4;

    GlyphPage();

    // Answers the texture coordinates of the glyph's bottom left and top right, or nothing when the page is
    // full.
    std::optional<Rect> Add(const GlyphBitmap& bitmap);
    void Send(bool whole, const Receiver& receive) override;

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth = 0;
        int sentWidth = 0;
    };

    Shelf* FindShelf(int cellWidth, int cellHeight);
    void SendArea(int left, int top, int areaWidth, int areaHeight, const Receiver& receive) const;

    std::vector<std::uint8_t> coverage;
    std::vector<Shelf> shelves;
};

}  // namespace Engine
