/*
 * Puts values into the places of a pattern in one pass from left to right, copying each value
 * without reading it again. Fill does so for the pattern as a whole or, when values are to be
 * isolated, cuts it at spaces and newlines. FillIsolated then settles which part of a word goes
 * between the marks, and leaves the replacing to FillWord.
 */
#include "engine/text/Parameters.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/Characters.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// First-strong isolate and pop directional isolate, in UTF-8.
constexpr std::string_view kIsolate = "\u2068", kEndIsolate = "\u2069";

bool HasRightToLeftLetters(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), Characters::IsArabic);
}

}  // namespace

bool Parameters::Set(std::string_view name, std::string_view value) {
    // Kept with its braces, so that a plain comparison of beginnings finds it and "{1}" doesn't
    // match "{10}".
    const std::string place = "{" + std::string(name) + "}";
    for (auto& [knownPlace, knownValue] : values) {
        // The exchange answers the old value, so setting the same one again gives false.
        if (knownPlace == place) return std::exchange(knownValue, std::string(value)) != value;
    }
    values.emplace_back(place, value);
    return true;
}

std::string Parameters::Fill(std::string_view pattern, bool isolatesValues) const {
    if (!isolatesValues) return FillWord(pattern, false);
    // Word by word, so that the places of one word and what joins them, like "x{0}", "{0}/{1}" or "{0}%",
    // stay together, while a colon or a full stop after them still follows the words.
    std::string text;
    while (!pattern.empty()) {
        const size_t end = std::min(pattern.find_first_of(" \n"), pattern.size());
        text += FillIsolated(pattern.substr(0, end));
        // The space or newline stays outside the marks. After the last word this adds nothing.
        text += pattern.substr(end, 1);
        pattern.remove_prefix(std::min(end + 1, pattern.size()));
    }
    return text;
}

std::string Parameters::FillWord(std::string_view pattern, bool isolatesEach) const {
    std::string text;
    while (!pattern.empty()) {
        const auto match =
            std::ranges::find_if(values, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        if (match == values.end()) {
            // Single bytes will do for UTF-8 too, since they keep their order.
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        if (isolatesEach) text += kIsolate;
        text += match->second;
        if (isolatesEach) text += kEndIsolate;
        pattern.remove_prefix(match->first.size());
    }
    return text;
}

std::string Parameters::FillIsolated(std::string_view word) const {
    // From the start of the first place to just after the last: 1 and 8 in "x{0}/{1}%".
    size_t first = word.npos;
    size_t last = 0;
    for (size_t i = 0; i < word.size();) {
        const auto match = std::ranges::find_if(
            values, [&](const auto& entry) { return word.substr(i).starts_with(entry.first); });
        if (match == values.end()) {
            ++i;
            continue;
        }
        if (first == word.npos) first = i;
        i += match->first.size();
        last = i;
    }
    if (first == word.npos) return std::string(word);
    // Right-to-left words between two places part them.
    if (HasRightToLeftLetters(word.substr(first, last - first))) return FillWord(word, true);
    // What stands before the first place is isolated with it, unless it has right-to-left letters.
    // Only the pattern's own letters are looked at here, not those of the values.
    const size_t begin = HasRightToLeftLetters(word.substr(0, first)) ? first : 0;
    // Percent signs go along, other endings don't: in "{0}%." `last` is 3 and `end` is 4, which
    // leaves the full stop outside.
    const size_t end = std::min(word.find_first_not_of('%', last), word.size());
    return fmt::format("{}{}{}{}{}", word.substr(0, begin), kIsolate,
                       FillWord(word.substr(begin, end - begin), false), kEndIsolate, word.substr(end));
}

}  // namespace Engine
