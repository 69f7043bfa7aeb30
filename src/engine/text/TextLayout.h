#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/text/RichText.h"

namespace Engine {

class Font;
struct Language;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The smallest font size on the canvas that can be read with ease.
inline constexpr float kLegibleFontSize = 24;

// Where and how a text is to be set. The box doesn't bound it along an axis on which it has no extent.
struct TextFormat {
    Rect box;
    float fontSize = 0;
    float minFontSize = 0;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

// A text set in its box, at the largest size that fits.
struct TextLayout {
    struct Glyph {
        const Font* font;
        unsigned index;
        Vec2 origin;
        float fontSize;
        std::optional<Color> color;
        // The first of the characters that it stands for.
        size_t character;
    };

    static TextLayout Of(const RichText& text, const TextFormat& format, const Language& language);

    TextFormat format;
    std::vector<Glyph> glyphs;
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size;
    // Where the last line ends, halfway up.
    Vec2 end;
    bool overflows = false;
    std::u32string missingCharacters;
};

}  // namespace Engine
