/*
 * Turns the text of an amount into the short text with a unit. The constructor parses it into a
 * value and a unit index, each unit being a thousand of the one before, and scales it on request
 * or from a million on. GoldCountText only prints that state. Digits cut from a very long number
 * are counted and return in the exponent.
 */
#include "core/amount/GoldNum.h"

#include "core/amount/GoldUnit.h"
#include "core/utils/NumberFormat.h"
#include "engine/base/Enum.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kLastUnit = static_cast<int>(GoldUnit::ZZ);
constexpr double kUnitStep = 1000;
constexpr double kAlwaysScaledFrom = 1'000'000;
// Only the last unit gets this far; from here on its number is written with an exponent.
constexpr double kExponentFrom = 10'000'000;
// Enough whole digits to pass kExponentFrom in the last unit, and few enough for a double.
constexpr std::size_t kMaxWholeDigits = 120;

std::string UnitName(int unit) { return Engine::EnumName(static_cast<GoldUnit>(unit)); }

// Strips any of the given characters from both ends, in whatever order they stand, and does not
// match them as a word.
std::string_view Trim(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Accepts one leading plus and commas anywhere: "+12,345" gives 12345. Anything left unread
// throws.
template <class T>
T Parse(std::string_view text) {
    std::string plain(text.substr(text.starts_with('+')));
    std::erase(plain, ',');
    const char* end = plain.data() + plain.size();
    T number{};
    const auto [stop, error] = std::from_chars(plain.data(), end, number);
    // A fraction too small for the type is out of range too, and rightly stays zero.
    if (error == std::errc::invalid_argument || stop != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
    }
    return number;
}

std::string Grouped(double amount) {
    std::string text = fmt::format("{:.0f}", std::trunc(std::abs(amount)));
    // Works from the right, so earlier commas do not move the later positions: "1234567",
    // "1234,567", "1,234,567".
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, ',');
    // The sign is added last so that it is not counted as a digit, and -0.5, cut to 0, gets none.
    if (amount <= -1) text.insert(0, 1, '-');
    return text;
}

// 15,000,000 with 3 dropped digits splits into 1.5 and 7, and the exponent becomes 7 + 3:
// "1.5E+10".
std::string WithExponent(double amount, int extraExponent) {
    const std::string text = fmt::format("{:.6E}", amount);
    const std::size_t mark = text.find('E');
    return fmt::format("{}E+{:02}", Utils::FormatNumber(Parse<double>(text.substr(0, mark))),
                       Parse<int>(text.substr(mark + 1)) + extraExponent);
}

}  // namespace

GoldNum::GoldNum(std::string_view value, bool abbreviation) {
    Read(Trim(value, " \t\r\n"));
    if (abbreviation || goldValue >= kAlwaysScaledFrom) Scale();
}

void GoldNum::Read(std::string_view text) {
    // The last unit is tried first, so a name that ends in another unit's name must stand later in
    // the enum.
    for (int unit = kLastUnit; unit >= 0; --unit) {
        if (!text.ends_with(UnitName(unit))) continue;
        goldUnit = unit;
        goldValue = Parse<float>(Trim(text, UnitName(unit)));
        return;
    }
    const std::size_t first = std::min(text.find_first_not_of("+0"), text.size());
    // If only digits follow, the search returns npos and substr simply runs to the end.
    const std::string_view whole = text.substr(first, text.find_first_not_of("0123456789", first) - first);
    if (whole.size() > kMaxWholeDigits) {
        droppedDigits = static_cast<int>(whole.size() - kMaxWholeDigits);
        // Of 130 whole digits the first 120 stay and 10 are counted as dropped; a fraction goes
        // too.
        text = whole.substr(0, kMaxWholeDigits);
    }
    goldValue = Parse<double>(text);
}

void GoldNum::Scale() {
    // 1,234,567 takes two steps to 1.234567 in unit 2. In the last unit the value may stay above a
    // thousand.
    for (; goldValue >= kUnitStep && goldUnit < kLastUnit; ++goldUnit) goldValue /= kUnitStep;
    for (; goldValue > 0 && goldValue < 1 && goldUnit > 0; --goldUnit) goldValue *= kUnitStep;
}

std::string GoldNum::GoldCountText() const {
    if (goldUnit == 0) {
        const bool hasFraction = Utils::FormatNumber(goldValue).find('.') != std::string::npos;
        // 12.34 shows one decimal, "12.3", while 1234.5 is cut to "1,234".
        return hasFraction && goldValue < kUnitStep ? Utils::FormatFixed(goldValue, 1) : Grouped(goldValue);
    }
    const double rounded = std::nearbyint(goldValue * 100) / 100;
    std::string text = rounded < kExponentFrom ? Utils::FormatNumber(static_cast<float>(rounded))
                                               : WithExponent(rounded, droppedDigits);
    return text.append(UnitName(goldUnit));
}
