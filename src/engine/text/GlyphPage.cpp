/*
 * Packs glyph pictures into a texture of fixed size and passes on the pixels that are new. Add
 * copies a picture to the free end of a shelf; Send later hands over what each shelf has gained,
 * or the whole page in strips. They meet in the shelf's two widths: what lies between sentWidth
 * and usedWidth is still to be sent. Shelves are stacked downwards and never move.
 */
#include "engine/text/GlyphPage.h"

namespace Engine {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;
// Divides kHeight evenly, so the strips of a whole page end exactly at its bottom.
constexpr int kShelfStep = 16;

}  // namespace

GlyphPage::GlyphPage() : Texture(kWidth, kHeight), coverage(static_cast<std::size_t>(kWidth) * kHeight) {}

std::optional<Rect> GlyphPage::Add(const GlyphBitmap& bitmap) {
    const int cellWidth = bitmap.width + 2 * kMargin;
    Shelf* shelf = FindShelf(cellWidth, bitmap.height + 2 * kMargin);
    if (!shelf) return std::nullopt;
    const int left = shelf->usedWidth + kMargin;
    const int top = shelf->top + kMargin;
    shelf->usedWidth += cellWidth;
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width], bitmap.width,
                    &coverage[static_cast<std::size_t>(top + y) * kWidth + left]);

    const auto uv = [](float x, float y) { return Vec2{x / kWidth, y / kHeight}; };
    // Rows count from the top, so the bottom of the glyph has the larger v.
    return Rect{uv(left, top + bitmap.height), uv(left + bitmap.width, top)};
}

GlyphPage::Shelf* GlyphPage::FindShelf(int cellWidth, int cellHeight) {
    // Rounded up to a step: a cell 37 high needs a shelf of 52 / 16 * 16 = 48. Glyphs of nearly
    // the same height thus share one.
    const int shelfHeight = (cellHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.usedWidth + cellWidth <= kWidth) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // Tested before a shelf is added, so a refused glyph leaves the page unchanged.
    if (top + shelfHeight > kHeight || cellWidth > kWidth) return nullptr;
    // The pointer holds only until the next shelf is added, which may move the vector.
    return &shelves.emplace_back(Shelf{top, shelfHeight});
}

void GlyphPage::Send(bool whole, const Receiver& receive) {
    // A strip takes 2048 * 16 * 4 bytes, or 128 KiB, where the whole page would take 8 MiB.
    for (int top = 0; whole && top < kHeight; top += kShelfStep)
        SendArea(0, top, kWidth, kShelfStep, receive);
    for (Shelf& shelf : shelves) {
        if (!whole && shelf.sentWidth < shelf.usedWidth)
            SendArea(shelf.sentWidth, shelf.top, shelf.usedWidth - shelf.sentWidth, shelf.height, receive);
        // Also after a whole page, or the next call would send the same pixels again.
        shelf.sentWidth = shelf.usedWidth;
    }
}

void GlyphPage::SendArea(int left, int top, int areaWidth, int areaHeight, const Receiver& receive) const {
    // Copies the coverage to all four bytes, so 0x80 becomes 0x80808080: white, multiplied by its
    // alpha.
    constexpr std::uint32_t kEveryChannel = 0x01010101;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(areaWidth) * areaHeight);
    for (int y = 0; y < areaHeight; ++y) {
        for (int x = 0; x < areaWidth; ++x)
            pixels[y * areaWidth + x] = coverage[(top + y) * kWidth + left + x] * kEveryChannel;
    }
    // The pixels are gone once this returns, so the receiver must use them during the call.
    receive(
        {left, top, areaWidth, areaHeight, pixels.data(), areaWidth * static_cast<int>(sizeof(pixels[0]))});
}

}  // namespace Engine
