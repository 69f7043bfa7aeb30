#pragma once

#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/Shaper.h"

namespace Engine {

// Measures a text once, and then divides it into lines of any width. A word is cut only where it is longer
// than the line, and even then a word in katakana or Hangul is not. All measures are in ems of the font size.
class LineBreaker {
public:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        // Of its largest character.
        float scale = 1;
        // It ends inside a word that is longer than the line.
        bool cutsWord = false;
    };

    LineBreaker(const RichText& text, const Language& language);

    // At least one line, also for an empty text.
    std::vector<Line> Break(float width) const;
    // The glyphs count their characters from the start of the line.
    std::vector<ShapedGlyph> Shape(size_t begin, size_t end) const;

    const bool hasArabic;
    // A text without letters of a right-to-left language, like "+5%", keeps its order in that language too.
    const bool isRightToLeft;

private:
    void FindBreaks();
    Line Measure(size_t begin, size_t end) const;
    size_t WithoutSpaces(size_t begin, size_t end) const;

    const RichText& text;
    const Language& language;
    // The width of all before each character, and of the whole.
    std::vector<float> widthBefore;
    // Between words, and as the last resort inside one too.
    std::vector<bool> canBreakAfter;
    std::vector<bool> canBreakInWordAfter;
};

}  // namespace Engine
