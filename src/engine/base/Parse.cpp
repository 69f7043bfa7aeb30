/*
 * Turns the text of content files into values, and throws a ContentError that quotes the text when
 * it doesn't fit. Numbers go through `ReadWhole`, which takes a text whole or not at all. Vectors
 * and insets are split into numbers first, while a colour is read as one hexadecimal number. The
 * errors carry no place, which is left for a caller to add.
 */
#include "engine/base/Parse.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/ContentError.h"

namespace Engine {
namespace {

// Fails on leading spaces, a plus sign, trailing text as in "12px", and a number out of range for
// `T`.
template <class T, class... Base>
bool ReadWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the cut is limited to what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(kSpace);
        // A piece of nothing but spaces is dropped, so "a, ,b" gives two pieces.
        if (first != piece.npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kSpace) - first + 1));
    }
    return pieces;
}

void RejectValue(std::string_view text, std::string_view expected) {
    throw ContentError(fmt::format("\"{}\" is not {}", text, expected));
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") RejectValue(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    if (!ReadWhole(text, value)) RejectValue(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    // The finite check is needed because from_chars also reads "inf" and "nan".
    if (!ReadWhole(text, value) || !std::isfinite(value)) RejectValue(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) { value = text; }

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view piece : Split(text, ' ')) numbers.push_back(Parse<float>(piece));
    return numbers;
}

void ParseValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) RejectValue(text, "one or two numbers");
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Insets& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) RejectValue(text, "one, two or four numbers");
    // The remainder repeats a short list: two numbers a b become a b a b, and a single one fills
    // all four sides.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == 9;
    std::uint32_t digits = 0;
    // The length is checked before the first character, which an empty text doesn't have.
    if (!(text.size() == 7 || hasAlpha) || text[0] != '#' || !ReadWhole(text.substr(1), digits, 16)) {
        RejectValue(text, "a colour like #FFC933");
    }
    // "#FF000080" is red with alpha 128 / 255, about 0.5.
    value = hasAlpha ? Color::Hex(digits >> 8).WithAlpha((digits & 255) / 255.0f) : Color::Hex(digits);
}

}  // namespace Engine
