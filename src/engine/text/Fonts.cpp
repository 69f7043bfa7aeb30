#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "engine/text/Characters.h"

namespace Engine {
namespace {

struct FontFile {
    const char* path;
    int index;
};

// In the order of `Face`.
constexpr FontFile kFiles[] = {{ZUMBLO_FONT_MAIN, 0},    {ZUMBLO_FONT_CJK, 0}, {ZUMBLO_FONT_CJK, 1},
                               {ZUMBLO_FONT_CJK, 2},     {ZUMBLO_FONT_CJK, 3}, {ZUMBLO_FONT_ARABIC, 0},
                               {ZUMBLO_FONT_FALLBACK, 0}};

// The main font's is drawn for the Catalan double l, and clings to the next word.
constexpr char32_t kMiddleDot = 0xB7;

}  // namespace

void Fonts::Release::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

Fonts::Fonts() {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("can't start the font library");
    library.reset(started);
}

std::vector<const Font*> Fonts::Choose(std::u32string_view text, Script script) {
    const Face eastAsian = EastAsianFace(text, script);
    std::vector<const Font*> chosen;
    for (const char32_t c : text) {
        if (Characters::IsInvisible(c)) {
            // A change of font would cut the word that a joiner stands in.
            chosen.push_back(chosen.empty() ? &Get(Face::Main) : chosen.back());
        } else if (c == kMiddleDot) {
            chosen.push_back(&Get(Face::Fallback));
        } else if (Characters::IsArabic(c)) {
            chosen.push_back(&FirstWith(c, Face::Arabic));
        } else {
            chosen.push_back(&FirstWith(c, Characters::IsEastAsian(c) ? eastAsian : Face::Main));
        }
    }
    return chosen;
}

const Font& Fonts::Get(Face face) {
    const auto index = static_cast<size_t>(face);
    if (!fonts[index]) fonts[index].emplace(library.get(), kFiles[index].path, kFiles[index].index);
    return *fonts[index];
}

Fonts::Face Fonts::EastAsianFace(std::u32string_view text, Script script) {
    if (script == Script::Korean) return Face::Korean;
    if (script == Script::TraditionalChinese) return Face::TraditionalChinese;
    if (script != Script::Japanese) return Face::SimplifiedChinese;
    // The main font has the common kanji only, and two weights in one word look wrong.
    const bool needsMore = std::ranges::any_of(
        text, [&](char32_t c) { return Characters::IsHan(c) && !Get(Face::Main).Has(c); });
    return needsMore ? Face::Japanese : Face::Main;
}

const Font& Fonts::FirstWith(char32_t character, Face preferred) {
    for (const Face face : {preferred, Face::Main, Face::Fallback, Face::Japanese}) {
        if (Get(face).Has(character)) return Get(face);
    }
    return Get(Face::Main);
}

}  // namespace Engine
