/*
 * Formats numbers by rounding twice in decimal: first to the digits that the type can be relied on
 * for, then to the fraction digits wanted. All the public functions go through Format, which works
 * on a string of digits and places the point itself.
 */
#include "core/utils/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Utils {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kPercentShift = 2;

// Keeps the first `count` digits, rounding a half up. The first digit must be a spare zero.
void RoundDigits(std::string& digits, std::size_t count) {
    // Looks at one dropped digit only. The resize also pads with zeros when there are too few
    // digits.
    bool carry = count < digits.size() && digits[count] >= '5';
    digits.resize(count, '0');
    // A carry runs left through nines: 0996 kept to three digits becomes 100, and the spare zero
    // stops it.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
}

// Writes the value with its point moved `shift` places to the right; without `decimals`, with as
// many fraction digits as it has.
std::string Format(double value, int significant, std::optional<int> decimals, int shift = 0) {
    if (!std::isfinite(value)) return fmt::format("{}", value);

    // 0.145f becomes "1.450000e-01", which hides its binary error.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(mark + 1)) + shift;
    // One spare zero, plus one for each place that a negative exponent needs: 0.145 gives
    // "001450000" with the point after two digits.
    const int padding = 1 + std::max(0, -exponent);
    std::string text(static_cast<std::size_t>(padding), '0');
    text.append(scientific, 0, 1).append(scientific, 2, mark - 2);

    const int digitsBeforePoint = padding + exponent + 1;
    const auto point = static_cast<std::size_t>(digitsBeforePoint);
    // Without `decimals`, trailing zeros go, but never those before the point.
    RoundDigits(text, decimals ? point + static_cast<std::size_t>(*decimals)
                               : std::max(point, text.find_last_not_of('0') + 1));

    const std::size_t firstDigit = text.find_first_not_of('0');
    if (text.size() > point) text.insert(point, 1, '.');
    // Leaves one digit before the point: "00.15" becomes "0.15".
    text.erase(0, std::min(firstDigit, point - 1));
    // A value rounded to nothing loses its sign: -0.04 with one decimal is "0.0".
    if (value < 0 && firstDigit != text.npos) text.insert(0, 1, '-');
    return text;
}

}  // namespace

std::string FormatNumber(float value) { return Format(value, kFloatDigits, std::nullopt); }
std::string FormatNumber(double value) { return Format(value, kDoubleDigits, std::nullopt); }

std::string FormatFixed(float value, int decimals) { return Format(value, kFloatDigits, decimals); }
std::string FormatFixed(double value, int decimals) { return Format(value, kDoubleDigits, decimals); }

std::string FormatPercent(float share, int decimals) {
    return Format(share, kFloatDigits, decimals, kPercentShift) + '%';
}

std::string FormatPercent(double share, int decimals) {
    return Format(share, kDoubleDigits, decimals, kPercentShift) + '%';
}

}  // namespace Utils
