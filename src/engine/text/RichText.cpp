/*
 * Turns a text with color and size tags into characters that each have a style. FromTagged goes
 * from one "<" to the next; when OpenTags takes a tag, the stretch before it is filled with its
 * parameters and appended in the style that held until then. Tags are looked for in the pattern
 * only, so a "<" in a value is shown as it is. What isn't a valid tag stays in the text.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/base/Parse.h"
#include "engine/text/Parameters.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

std::optional<Color> ReadColor(std::string_view value) {
    const bool isColor = (value.size() == 7 || value.size() == 9) && value.front() == '#' &&
                         value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
    return isColor ? std::optional(Parse<Color>(value)) : std::nullopt;
}

std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    const char* end = value.data() + value.size() - isPercent;
    int size = 0;
    // All characters up to `end` must be used, which refuses "12px". An empty or too large number
    // leaves `size` at 0 and is refused as well.
    if (std::from_chars(value.data(), end, size).ptr != end || size <= 0) return std::nullopt;
    // "150%" gives 1.5, and so does "36" at a font size of 24.
    return size / (isPercent ? 100 : fontSize);
}

// The tags that are open, innermost last.
struct OpenTags {
    // Each stack keeps its first entry, the plain style, so back() has something to answer. As
    // there are two, color and size tags may close in either order.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1};

    RichText::Style Style() const { return {colors.back(), scales.back()}; }

    // Takes what stands between angle brackets, and answers whether it was a tag.
    bool Take(std::string_view tag, float fontSize) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (name == "color") return Open(colors, ReadColor(value));
        if (name == "size") return Open(scales, ReadScale(value, fontSize));
        return (tag == "/color" && Close(colors)) || (tag == "/size" && Close(scales));
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        // A closing tag with nothing open still counts as a tag, and so isn't shown.
        return true;
    }
};

}  // namespace

RichText RichText::FromTagged(std::string_view pattern, const Parameters& parameters, float fontSize,
                              bool isolatesValues) {
    RichText text;
    OpenTags tags;
    size_t done = 0;
    // The search goes on right after each "<", so in "a < <size=50%>b" the first one fails and the
    // second is still found.
    for (size_t open = pattern.find('<'); open != pattern.npos; open = pattern.find('<', open + 1)) {
        const size_t close = pattern.find('>', open);
        // Read before Take, which may change it.
        const Style before = tags.Style();
        if (close == pattern.npos || !tags.Take(pattern.substr(open + 1, close - open - 1), fontSize))
            continue;
        text.Append(parameters.Fill(pattern.substr(done, open - done), isolatesValues), before);
        done = close + 1;
    }
    text.Append(parameters.Fill(pattern.substr(done), isolatesValues), tags.Style());
    return text;
}

void RichText::Append(std::string_view text, const Style& style) {
    utf8 += text;
    characters += DecodeUtf8(text);
    // Only the added characters get `style`; there is one entry for each character, not for each
    // byte.
    styles.resize(characters.size(), style);
}

}  // namespace Engine
