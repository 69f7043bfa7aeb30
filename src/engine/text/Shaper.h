#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Font;
struct Language;

// Measured in ems.
struct ShapedGlyph {
    const Font* font;
    // 0 when no font has the character.
    unsigned index;
    // The first of the characters that it stands for.
    size_t character;
    Vec2 offset;
    float advance;
};

// Turns a line of characters into glyphs, from left to right. Shaping is slow, so the answers are kept, and
// texts that differ only in their digits share one: a running counter is shaped once.
class Shaper {
public:
    std::vector<ShapedGlyph> Shape(std::u32string_view line, const Language& language, bool isRightToLeft);

private:
    const Language* knownLanguage = nullptr;
    // By direction.
    std::unordered_map<std::u32string, std::vector<ShapedGlyph>> known[2];
};

}  // namespace Engine
