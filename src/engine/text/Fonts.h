#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/text/Font.h"
#include "engine/text/Language.h"

namespace Engine {

// The game's typefaces, each opened on first use, and the choice between them. Any text can be shown in any
// language; the language only decides the forms of the Han characters.
class Fonts {
public:
    Fonts();

    // A font for each character. One that no font has gets the main font, which draws a box.
    std::vector<const Font*> Choose(std::u32string_view text, Script script);

private:
    enum class Face { Main, Japanese, Korean, SimplifiedChinese, TraditionalChinese, Arabic, Fallback };
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
    };

    const Font& Get(Face face);
    Face EastAsianFace(std::u32string_view text, Script script);
    const Font& FirstWith(char32_t character, Face preferred);

    std::unique_ptr<FT_LibraryRec_, Release> library;
    std::array<std::optional<Font>, kEnumCount<Face>> fonts;
};

}  // namespace Engine
