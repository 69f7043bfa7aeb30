#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/Language.h"
#include "engine/text/LineBreaker.h"

namespace Engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Rounding must not make a text wrap in a box of its own preferred size.
constexpr float kTolerance = 0.25f;

// In ems. `middle` is the height above the baseline that looks like the middle of the letters.
struct LineMetrics {
    float height;
    float middle;
};
constexpr LineMetrics kUsualLine{1.25f, 0.365f};
constexpr LineMetrics kArabicLine{1.45f, 0.29f};

// The lines of a text at one font size.
struct Block {
    std::vector<LineBreaker::Line> lines;
    float fontSize = 0;
    Vec2 size;
    bool fits = false;
};

class Typesetter {
public:
    Typesetter(const RichText& text, const TextFormat& format, const Language& language)
        : text(text),
          format(format),
          // Without spaces a line may end after any word, which leaves a short word alone on the last line of
          // a greedy break; lines of even length read better.
          balancesLines(format.wrap && (language.script == Script::Japanese ||
                                        language.script == Script::SimplifiedChinese ||
                                        language.script == Script::TraditionalChinese)),
          breaker(text, language),
          metrics(breaker.hasArabic ? kArabicLine : kUsualLine) {
        const auto limit = [](float extent) { return extent > 0 ? extent + kTolerance : kUnbounded; };
        room = {limit(format.box.Size().x), limit(format.box.Size().y)};
    }

    TextLayout Set() const {
        const Block block = balancesLines ? Balanced(Fit()) : Fit();
        TextLayout layout{.format = format,
                          .fontSize = block.fontSize,
                          .lineCount = static_cast<int>(block.lines.size()),
                          .size = block.size,
                          .overflows = !block.fits && !text.characters.empty()};
        float top = Top(block);
        for (const LineBreaker::Line& line : block.lines) {
            const float height = metrics.height * line.scale * block.fontSize;
            PlaceLine(line, top - height / 2, layout);
            top -= height * format.lineSpacing;
        }
        return layout;
    }

private:
    Block Fit() const {
        const float smallest = std::min(format.minFontSize, format.fontSize);
        const bool holdsTwoLines = room.y >= format.fontSize * (1 + metrics.height * format.lineSpacing);
        if (format.wrap && !holdsTwoLines) {
            // Two small lines in a box that was meant for one are the last resort.
            Block line = Largest(std::clamp(kLegibleFontSize, smallest, format.fontSize), false);
            if (line.fits) return line;
        }
        return Largest(smallest, format.wrap);
    }

    // A word is cut only where even the smallest size can't fit it on a line.
    Block Largest(float smallest, bool wrap) const {
        Block block = At(format.fontSize, wrap);
        while ((!block.fits || Cuts(block.lines) > 0) && block.fontSize > smallest)
            block = At(std::max(block.fontSize - 1, smallest), wrap);
        return block;
    }

    static long Cuts(const std::vector<LineBreaker::Line>& lines) {
        return std::ranges::count_if(lines, &LineBreaker::Line::cutsWord);
    }

    // The narrowest break into as many lines, with no more words cut.
    Block Balanced(const Block& block) const {
        constexpr int kSteps = 12;
        if (block.lines.size() < 2 || !block.fits) return block;
        float narrow = 0;
        float wide = block.size.x / block.fontSize;
        for (int step = 0; step < kSteps; ++step) {
            const float width = (narrow + wide) / 2;
            const std::vector<LineBreaker::Line> lines = breaker.Break(width);
            const bool isTooNarrow = lines.size() > block.lines.size() || Cuts(lines) > Cuts(block.lines);
            (isTooNarrow ? narrow : wide) = width;
        }
        const Block balanced = At(block.fontSize, true, wide * block.fontSize);
        return balanced.fits && balanced.lines.size() == block.lines.size() ? balanced : block;
    }

    Block At(float fontSize, bool wrap) const { return At(fontSize, wrap, room.x); }

    Block At(float fontSize, bool wrap, float width) const {
        Block block{breaker.Break(wrap ? width / fontSize : kUnbounded), fontSize};
        for (const LineBreaker::Line& line : block.lines) {
            const float spacing = &line == &block.lines.back() ? 1 : format.lineSpacing;
            block.size.x = std::max(block.size.x, line.width * fontSize);
            block.size.y += metrics.height * line.scale * fontSize * spacing;
        }
        // The space above the first line and below the last may stick out.
        const float leading = (metrics.height - 1) * block.lines.front().scale * fontSize;
        block.fits = block.size.x <= room.x && block.size.y - leading <= room.y;
        return block;
    }

    float Top(const Block& block) const {
        const bool isSnug = block.fits && block.size.y > room.y;
        if (isSnug || format.verticalAlign == VerticalAlign::Middle)
            return format.box.Centre().y + block.size.y / 2;
        return format.verticalAlign == VerticalAlign::Top ? format.box.max.y
                                                          : format.box.min.y + block.size.y;
    }

    // Screens are not mirrored, so a single line stays beside whatever it was put next to. A right-to-left
    // paragraph needs its straight edge where its lines begin.
    float Left(float width, int lineCount) const {
        if (format.align == TextAlign::Centre) return format.box.Centre().x - width / 2;
        const bool isMirrored = breaker.isRightToLeft && lineCount > 1 && room.x != kUnbounded;
        return format.align == TextAlign::Right || isMirrored ? format.box.max.x - width : format.box.min.x;
    }

    void PlaceLine(const LineBreaker::Line& line, float middle, TextLayout& layout) const {
        const float left = Left(line.width * layout.fontSize, layout.lineCount);
        Vec2 pen{left, middle - metrics.middle * line.scale * layout.fontSize};
        for (const ShapedGlyph& glyph : breaker.Shape(line.begin, line.end)) {
            const size_t character = line.begin + glyph.character;
            const RichText::Style& style = text.styles[character];
            const float fontSize = layout.fontSize * style.scale;
            layout.glyphs.push_back(
                {glyph.font, glyph.index, pen + glyph.offset * fontSize, fontSize, style.color, character});
            if (glyph.index == 0) layout.missingCharacters += text.characters[character];
            pen.x += glyph.advance * fontSize;
        }
        layout.end = {breaker.isRightToLeft ? left : pen.x, middle};
    }

    const RichText& text;
    const TextFormat& format;
    const bool balancesLines;
    const LineBreaker breaker;
    const LineMetrics metrics;
    Vec2 room;
};

}  // namespace

TextLayout TextLayout::Of(const RichText& text, const TextFormat& format, const Language& language) {
    return Typesetter(text, format, language).Set();
}

}  // namespace Engine
