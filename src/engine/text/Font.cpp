/*
 * Opens a face with FreeType and hands out its glyph numbers, advances and pictures. The face is
 * set to one large size when it is opened and stays there; Rasterize shrinks the outline itself.
 * Each call of Rasterize loads into the face's one glyph slot, so the pixels are copied out before
 * it returns.
 */
#include "engine/text/Font.h"

#include <cstddef>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// FreeType's 26.6 fixed point has 64 units to a pixel.
constexpr int kUnitsPerPixel = 64;

}  // namespace

void Font::Release::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

Font::Font(FT_LibraryRec_* library, const char* path, int index) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, path, index, &opened) != 0)
        throw std::runtime_error(std::string("can't open the font ") + path);
    face.reset(opened);
    // 65536 / 64 = 1024 pixels, which makes an em exactly kUnitsPerEm in 26.6 units.
    FT_Set_Pixel_Sizes(opened, 0, kUnitsPerEm / kUnitsPerPixel);
}

unsigned Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(Face(), character); }

float Font::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(Face(), glyph, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in the face's design units: 1024 of 2048 gives 0.5.
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap Font::Rasterize(unsigned glyph, int pixelsPerEm) const {
    if (FT_Load_Glyph(Face(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    // For 32 pixels this is 2048 / 65536 = 1/32, in 16.16 fixed point, which takes an outline made
    // for 1024 pixels to 32.
    const FT_Fixed scale = FT_DivFix(FT_Long{pixelsPerEm} * kUnitsPerPixel, kUnitsPerEm);
    const FT_Matrix shrink{scale, 0, 0, scale};
    FT_Outline_Transform(&slot->outline, &shrink);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || !slot->bitmap.buffer) return {};

    GlyphBitmap bitmap{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
                       slot->bitmap_left, slot->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch can differ from the width, so each row is found by it and stored without
        // padding.
        const unsigned char* row = slot->bitmap.buffer + std::ptrdiff_t{y} * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace Engine
