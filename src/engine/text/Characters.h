#pragma once

// The kinds of character that text layout tells apart.
namespace Engine::Characters {

constexpr bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000; }
constexpr bool IsHan(char32_t c) { return c >= 0x3400 && c <= 0x9FFF; }
constexpr bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
// With the long-vowel mark, in full and half width; not the middle dot that parts two words.
constexpr bool IsKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

constexpr bool IsArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x77F) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Han, kana, Hangul and their punctuation.
constexpr bool IsEastAsian(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Joiners, direction marks and variation selectors: they steer the shaping and need no glyph.
constexpr bool IsInvisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace Engine::Characters
