#pragma once

#include <memory>

#include "engine/text/GlyphBitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

// One typeface. It is unhinted, so that a text measured once holds at every size.
class Font {
public:
    // What the face's own measures are in.
    static constexpr int kUnitsPerEm = 1 << 16;

    // Throws a std::runtime_error that names the file.
    Font(FT_LibraryRec_* library, const char* path, int index);

    bool Has(char32_t character) const { return GlyphOf(character) != 0; }
    unsigned GlyphOf(char32_t character) const;
    // In ems.
    float Advance(unsigned glyph) const;
    GlyphBitmap Rasterize(unsigned glyph, int pixelsPerEm) const;
    FT_FaceRec_* Face() const { return face.get(); }

private:
    struct Release {
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_FaceRec_, Release> face;
};

}  // namespace Engine
