#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace Engine {
namespace {

// Steps of a half: a picture shrunk by more than that begins to blur.
constexpr int kPictureSizes[] = {32, 48, 72, 108, 162};

int PictureSize(float fontSize) {
    return *std::lower_bound(std::begin(kPictureSizes), std::end(kPictureSizes) - 1, fontSize);
}

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Get(const Font& font, unsigned glyph, float fontSize, float outline) {
    const int size = PictureSize(fontSize);
    const int radius = outline > 0 ? std::clamp(RoundToInt(outline / fontSize * size), 1, size / 2) : 0;
    const auto [entry, isNew] = pictures.try_emplace({&font, glyph, size, radius});
    if (isNew) {
        const GlyphBitmap bitmap = font.Rasterize(glyph, size);
        if (!bitmap.coverage.empty()) entry->second = Store(radius > 0 ? bitmap.Grown(radius) : bitmap, size);
    }
    return entry->second;
}

GlyphAtlas::Picture GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
    std::optional<Rect> uv = pages.empty() ? std::nullopt : pages.back().Add(bitmap);
    if (!uv) uv = pages.emplace_back().Add(bitmap);
    GlyphPage& page = pages.back();

    // The quad takes in half the margin, or its edge would cut off what filtering spreads.
    constexpr float kFringe = GlyphPage::kMargin / 2;
    const Vec2 fringe{kFringe / page.width, -kFringe / page.height};
    const auto ems = [&](float x, float y) { return Vec2{x, y} / pixelsPerEm; };
    const Rect area{ems(bitmap.left, bitmap.top - bitmap.height),
                    ems(bitmap.left + bitmap.width, bitmap.top)};
    return {&page, area.Grown(kFringe / pixelsPerEm), {uv.value().min - fringe, uv.value().max + fringe}};
}

}  // namespace Engine
