/*
 * Shapes a line with raqm once for each pattern of its digits and reuses the answer. Shape writes
 * every digit as 0, looks the pattern up by direction, has ShapeAnew fill a gap, and then puts the
 * real digits into a copy. The cache serves one language at a time.
 */
#include "engine/text/Shaper.h"

#include <raqm.h>

#include <stdexcept>

#include "engine/base/Service.h"
#include "engine/text/Characters.h"
#include "engine/text/Fonts.h"

namespace Engine {
namespace {

// Counted for each direction, but reaching it in one empties both.
constexpr size_t kMostKnownLines = 4096;

std::vector<ShapedGlyph> ShapeAnew(const std::u32string& line, const Language& language, bool isRightToLeft) {
    const std::vector<const Font*> fonts = Service<Fonts>().Choose(line, language.script);
    const std::vector<std::uint32_t> text(line.begin(), line.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaping(raqm_create(), &raqm_destroy);
    raqm_t* raqm = shaping.get();
    raqm_set_text(raqm, text.data(), text.size());
    raqm_set_par_direction(raqm, isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(raqm, language.code.c_str(), 0, text.size());
    for (size_t i = 0; i < text.size(); ++i) raqm_set_freetype_face_range(raqm, fonts[i]->Face(), i, 1);
    raqm_set_freetype_load_flags(raqm, FT_LOAD_NO_HINTING);
    if (!raqm_layout(raqm)) throw std::runtime_error("can't shape a text");

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(raqm, &count);
    const auto ems = [](int units) { return static_cast<float>(units) / Font::kUnitsPerEm; };
    std::vector<ShapedGlyph> glyphs;
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = shaped[i];
        // The text went in as UTF-32, so a cluster is an index into the line and into its fonts
        // alike.
        glyphs.push_back({fonts[glyph.cluster],
                          glyph.index,
                          glyph.cluster,
                          {ems(glyph.x_offset), ems(glyph.y_offset)},
                          ems(glyph.x_advance)});
    }
    return glyphs;
}

}  // namespace

std::vector<ShapedGlyph> Shaper::Shape(std::u32string_view line, const Language& language,
                                       bool isRightToLeft) {
    if (line.empty()) return {};
    // The keys don't name the language, so a change of it must empty the cache. Languages are told
    // apart by address.
    if (knownLanguage != &language || known[isRightToLeft].size() >= kMostKnownLines) {
        for (auto& lines : known) lines.clear();
        knownLanguage = &language;
    }
    std::u32string pattern(line);
    std::ranges::replace_if(pattern, Characters::IsDigit, U'0');
    // "12:45" and "10:07" both look up "00:00". If shaping throws, the empty entry stays behind
    // and the next call tries again.
    std::vector<ShapedGlyph>& shaped = known[isRightToLeft][pattern];
    if (shaped.empty()) shaped = ShapeAnew(pattern, language, isRightToLeft);

    std::vector<ShapedGlyph> glyphs = shaped;
    for (ShapedGlyph& glyph : glyphs) {
        const char32_t character = line[glyph.character];
        // The pattern is as long as the line, so the index holds for both. A digit without an
        // advance keeps the glyph it was shaped to.
        if (!Characters::IsDigit(character) || glyph.advance == 0) continue;
        glyph.index = glyph.font->GlyphOf(character);
        glyph.advance = glyph.font->Advance(glyph.index);
    }
    return glyphs;
}

}  // namespace Engine
