#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace Engine {
namespace {

// Steps of a half: a picture shrunk by more than that begins to blur.
constexpr int kPictureSizes[] = {32, 48, 72, 108, 162};
constexpr int kOutlineStepsPerEm = 32;

int PictureSize(float fontSize) {
    return *std::lower_bound(std::begin(kPictureSizes), std::end(kPictureSizes) - 1, fontSize);
}

// Large pictures take their outlines in coarser steps, or each title would need its own.
int OutlineRadius(float ems, int pictureSize) {
    if (ems <= 0) return 0;
    const int step = std::max(pictureSize / kOutlineStepsPerEm, 1);
    return std::clamp(RoundToInt(ems * pictureSize / step) * step, step, pictureSize / 2);
}

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Get(const Font& font, unsigned glyph, float fontSize, float outline) {
    const int size = PictureSize(fontSize);
    const int radius = OutlineRadius(outline / fontSize, size);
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
    constexpr float kFringe = GlyphPage::kMargin / 2.0f;
    const Vec2 fringe{kFringe / page.width, -kFringe / page.height};
    const auto ems = [&](float x, float y) { return Vec2{x, y} / pixelsPerEm; };
    const Rect area{ems(bitmap.left, bitmap.top - bitmap.height),
                    ems(bitmap.left + bitmap.width, bitmap.top)};
    return {&page, area.Grown(kFringe / pixelsPerEm), {uv.value().min - fringe, uv.value().max + fringe}};
}

}  // namespace Engine
