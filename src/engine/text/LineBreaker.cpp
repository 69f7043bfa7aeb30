/*
 * Works out once how wide a text is up to each character and where it may be broken, then divides
 * it by comparing differences of those sums. The constructor shapes each paragraph, adds up the
 * advances and marks the breaks; Break only reads the results, so another width needs no new
 * shaping. The text and the language are held by reference: they must outlive the breaker, and the
 * text must not change.
 */
#include "engine/text/LineBreaker.h"

#include <linebreak.h>

#include <numeric>

#include "engine/base/Service.h"
#include "engine/text/Characters.h"
#include "engine/text/Language.h"
#include "engine/text/WordBreaks.h"

namespace Engine {

// Members are set in the order of the class, where hasArabic must stay ahead of isRightToLeft,
// which reads it.
LineBreaker::LineBreaker(const RichText& text, const Language& language)
    : hasArabic(std::ranges::any_of(text.characters, Characters::IsArabic)),
      isRightToLeft(hasArabic && language.isRightToLeft),
      text(text),
      language(language),
      widthBefore(text.characters.size() + 1) {
    const size_t count = text.characters.size();
    for (size_t begin = 0, end = 0; begin < count; begin = end + 1) {
        // The newline isn't shaped and so has no width. The last paragraph has none, and ends at
        // `count`.
        end = std::min(text.characters.find('\n', begin), count);
        for (const ShapedGlyph& glyph : Shape(begin, end)) {
            const size_t character = begin + glyph.character;
            // Stored one place on, so that the sum leaves the width before each character:
            // advances of 0.5, 0.6 and 0.4 give 0, 0.5, 1.1 and 1.5.
            widthBefore[character + 1] += glyph.advance * text.styles[character].scale;
        }
    }
    std::partial_sum(widthBefore.begin(), widthBefore.end(), widthBefore.begin());
    if (count > 0) FindBreaks();
}

void LineBreaker::FindBreaks() {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.characters.begin(), text.characters.end());
    std::string breaks(characters.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), characters.size(), language.code.c_str(), breaks.data());

    const std::vector<bool> wordEnds = WordEnds(text.characters, language);
    canBreakAfter.resize(characters.size());
    canBreakInWordAfter.resize(characters.size());
    // The last character has no next one to compare with and keeps false; the text ends there
    // anyway.
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        // The standard allows a break between any two syllables, but Korean reads better broken at spaces,
        // and a word in katakana, most often a loanword, reads as one.
        const bool isInKoreanWord =
            !Characters::IsSpace(characters[i]) &&
            (Characters::IsHangul(characters[i]) || Characters::IsHangul(characters[i + 1]));
        const bool isInKatakanaWord =
            Characters::IsKatakana(characters[i]) && Characters::IsKatakana(characters[i + 1]);
        canBreakInWordAfter[i] = breaks[i] == LINEBREAK_ALLOWBREAK && !isInKoreanWord && !isInKatakanaWord;
        canBreakAfter[i] = canBreakInWordAfter[i] && (wordEnds.empty() || wordEnds[i]);
    }
}

std::vector<LineBreaker::Line> LineBreaker::Break(float width) const {
    const std::u32string& characters = text.characters;
    std::vector<Line> lines;
    size_t begin = 0;
    // Both hold the index after a possible break. One that isn't past `begin` belongs to an
    // earlier line.
    size_t lastChance = 0;
    size_t lastResort = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '\n') {
            lines.push_back(Measure(begin, WithoutSpaces(begin, i)));
            begin = i + 1;
            continue;
        }
        const bool sticksOut = widthBefore[i + 1] - widthBefore[begin] > width;
        // Without a break between words in this line, one inside a word has to do. If that is
        // missing too, nothing is cut and the line sticks out.
        const bool cutsWord = lastChance <= begin;
        const size_t end = cutsWord ? lastResort : lastChance;
        // With advances of 1 and a width of 5, "aaa bbbb" sticks out at the second b: the line is
        // 0 to 3, without its space, and the next begins at 4. A space itself may stick out, as it
        // is dropped at a break.
        if (sticksOut && end > begin && !Characters::IsSpace(characters[i])) {
            lines.push_back(Measure(begin, WithoutSpaces(begin, end)));
            lines.back().cutsWord = cutsWord;
            begin = end;
        }
        if (canBreakAfter[i]) lastChance = i + 1;
        if (canBreakInWordAfter[i]) lastResort = i + 1;
    }
    // Spaces at the very end count: they move the caret.
    lines.push_back(Measure(begin, characters.size()));
    return lines;
}

std::vector<ShapedGlyph> LineBreaker::Shape(size_t begin, size_t end) const {
    const std::u32string_view line = std::u32string_view(text.characters).substr(begin, end - begin);
    return Service<Shaper>().Shape(line, language, isRightToLeft);
}

LineBreaker::Line LineBreaker::Measure(size_t begin, size_t end) const {
    // An empty line gets the scale 1, not 0.
    float scale = begin == end ? 1 : 0;
    for (size_t i = begin; i < end; ++i) scale = std::max(scale, text.styles[i].scale);
    return {begin, end, widthBefore[end] - widthBefore[begin], scale};
}

size_t LineBreaker::WithoutSpaces(size_t begin, size_t end) const {
    while (end > begin && Characters::IsSpace(text.characters[end - 1])) --end;
    return end;
}

}  // namespace Engine
