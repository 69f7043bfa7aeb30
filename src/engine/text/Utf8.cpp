/*
 * Decodes one character at a time, and after a bad sequence resumes at the very next byte.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const size_t ones = std::countl_one(lead);
        // The leading ones of the first byte give the length, and the mask drops them: C3 A9 has
        // two, so 3 << 6 | 0x29 makes U+00E9.
        char32_t character = lead & (0x7F >> ones);
        size_t length = 1;
        for (; length < ones && length < text.size() && (text[length] & 0xC0) == 0x80; ++length)
            character = character << 6 | (text[length] & 0x3F);
        // A single leading one marks a continuation byte that has no lead.
        const bool isSound =
            ones == 0 || (ones >= 2 && ones <= 4 && length == ones && character <= kLastCharacter);
        characters += isSound ? character : kReplacement;
        text.remove_prefix(isSound ? length : 1);
    }
    return characters;
}

}  // namespace Engine
