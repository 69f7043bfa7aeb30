/*
 * Does decimal arithmetic on text. Read splits a text into sign, whole part and fraction, Shifted
 * joins these into a Natural without a point, and Write puts the point back and trims the result.
 * A Number only views the text it was read from, so that string must outlive it and stay
 * unchanged. Ill-formed text comes out of Read as an empty optional, and each caller decides what
 * to return for it.
 */
#include "core/amount/BigDecimal.h"

#include "core/amount/Natural.h"
#include "core/utils/NumberFormat.h"
#include "engine/records/Record.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::size_t kScale = BigDecimal::kScale;

// For text of zeros alone the search finds nothing, and the cap at the size gives an empty view
// where substr would otherwise throw. "007" becomes "7", "000" becomes empty.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// When no other digit is found, npos + 1 wraps to 0 and the result is empty.
std::string_view WithoutTrailingZeros(std::string_view digits) {
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

bool AllDigits(std::string_view text) {
    // No early exit: nearly every text is sound, and a loop without branches is much faster.
    unsigned char highest = 0;
#pragma GCC unroll 8
    // Characters below '0' wrap round to large values, '.' to 254 for instance, so a single test
    // against 9 catches both sides. Empty text passes.
    for (const char c : text) highest = std::max(highest, static_cast<unsigned char>(c - '0'));
    return highest <= 9;
}

// A well-formed text taken apart, without the zeros and the sign that say nothing.
struct Number {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;

    bool IsZero() const { return whole.empty() && fraction.empty(); }

    // The magnitude times ten to the power of `places`, which covers the whole fraction.
    Natural Shifted(std::size_t places) const {
        // Starts with zeros throughout and copies the digits over them, which leaves the padding
        // behind: whole "12" and fraction "5" with 3 places give "12500". Fewer places than
        // fraction digits would write past the end.
        std::string digits(whole.size() + places, '0');
        std::ranges::copy(fraction, std::ranges::copy(whole, digits.begin()).out);
        return Natural(digits);
    }
};

std::optional<Number> Read(std::string_view text) {
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+')) {
        text.remove_prefix(1);
        // A sign alone is ill-formed, while empty text and "." read as zero. A second point stays
        // in the fraction and fails the digit check.
        if (text.empty()) return std::nullopt;
    }
    const std::size_t point = text.find('.');
    Number number;
    number.whole = WithoutLeadingZeros(text.substr(0, point));
    if (point != text.npos) number.fraction = WithoutTrailingZeros(text.substr(point + 1));
    if (!AllDigits(number.whole) || !AllDigits(number.fraction)) return std::nullopt;
    // Zero is never negative, so "-0.0" equals "0" and CompareTo can decide by the signs first.
    number.negative = minus && !number.IsZero();
    return number;
}

// The normal form of a magnitude whose last `places` digits are the fraction.
std::string Write(bool negative, const Natural& magnitude, std::size_t places) {
    std::string text = magnitude.Digits();
    if (text.empty()) return "0";
    // Pads so that one digit stands before the point: 5 with 3 places becomes "0005" and then
    // "0.005".
    if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
    const std::size_t point = text.size() - places;
    // Cuts trailing zeros of the fraction only: 12500 with 3 places gives "12.5", while 100 with
    // no places stays "100".
    text.resize(std::max(point, WithoutTrailingZeros(text).size()));
    if (text.size() > point) text.insert(point, 1, '.');
    if (negative) text.insert(0, 1, '-');
    return text;
}

std::string IllFormedResult() { return "0." + std::string(kScale + 1, '0'); }

// Brings both to the same number of places. With unlike signs the smaller magnitude is taken from
// the larger, whose sign the result gets: 1.5 + -2.25 is 225 - 150 = 75 with 2 places, "-0.75".
std::string Sum(const Number& a, const Number& b) {
    const std::size_t places = std::max(a.fraction.size(), b.fraction.size());
    Natural left = a.Shifted(places);
    Natural right = b.Shifted(places);
    if (a.negative == b.negative) return Write(a.negative, left += right, places);
    if (left < right) return Write(b.negative, right -= left, places);
    return Write(a.negative, left -= right, places);
}

// Relies on Read having removed the leading zeros: a longer whole part is larger, and equal
// lengths compare as text. Fractions line up at the point, so text order suits them at any length.
// Cutting one at kScale digits can expose new trailing zeros, hence the second trim.
int CompareMagnitudes(const Number& a, const Number& b) {
    if (a.whole.size() != b.whole.size()) return a.whole.size() < b.whole.size() ? -1 : 1;
    int order = a.whole.compare(b.whole);
    if (order == 0) {
        order = WithoutTrailingZeros(a.fraction.substr(0, kScale))
                    .compare(WithoutTrailingZeros(b.fraction.substr(0, kScale)));
    }
    return std::clamp(order, -1, 1);
}

template <class T>
T Convert(const std::string& text) {
    if (const auto number = Read(text)) {
        const char* end = text.data() + text.size();
        T result{};
        // from_chars does not accept a leading plus, so it is skipped.
        const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, result);
        if (error == std::errc() && stop == end) return result;
        // The same error stands for too large and too small. An empty whole part means a magnitude
        // below 1, which becomes zero; otherwise it is infinity.
        if (std::floating_point<T> && error == std::errc::result_out_of_range) {
            const T magnitude = number->whole.empty() ? 0 : std::numeric_limits<T>::infinity();
            return number->negative ? -magnitude : magnitude;
        }
    }
    throw std::invalid_argument("cannot convert the amount \"" + text + '"');
}

}  // namespace

const BigDecimal BigDecimal::ZERO = "0";
const BigDecimal BigDecimal::ONE = "1";
const BigDecimal BigDecimal::TEN = "10";

BigDecimal::BigDecimal(float number) : value(Utils::FormatNumber(number)) {}
BigDecimal::BigDecimal(double number) : value(Utils::FormatNumber(number)) {}

bool BigDecimal::IsWellFormed() const { return Read(value).has_value(); }

BigDecimal::operator int() const { return Convert<int>(value); }
BigDecimal::operator float() const { return Convert<float>(value); }
BigDecimal::operator double() const { return Convert<double>(value); }

int BigDecimal::CompareTo(const BigDecimal& other) const {
    const auto left = Read(value), right = Read(other.value);
    if (!left || !right) return 0;
    const int sign = left->negative ? -1 : 1;
    // Between two negatives the order of the magnitudes is reversed: -3 against -2 gives -1.
    return left->negative != right->negative ? sign : sign * CompareMagnitudes(*left, *right);
}

BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) {
    const auto left = Read(a.value), right = Read(b.value);
    return left && right ? Sum(*left, *right) : IllFormedResult();
}

BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) {
    const auto left = Read(a.value), right = Read(b.value);
    if (!left || !right) return IllFormedResult();
    return Sum(*left, {!right->negative, right->whole, right->fraction});
}

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    const auto left = Read(a.value), right = Read(b.value);
    if (!left || !right) return IllFormedResult();
    const std::size_t leftPlaces = left->fraction.size(), rightPlaces = right->fraction.size();
    // The places add up: 1.5 * 0.25 is 15 * 25 = 375 with 3 places, "0.375".
    return Write(left->negative != right->negative, left->Shifted(leftPlaces) * right->Shifted(rightPlaces),
                 leftPlaces + rightPlaces);
}

BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) {
    if (b.value.empty()) throw std::domain_error("Divide By ZERO");
    const auto left = Read(a.value), right = Read(b.value);
    // Checked before the ill-formed case, so dividing ill-formed text by zero throws too.
    if (right && right->IsZero()) throw std::domain_error("Division By ZERO");
    if (!left || !right) return {};
    // Both become whole numbers, the dividend shifted kScale places further than the divisor.
    const std::size_t places = std::max(left->fraction.size(), right->fraction.size() + kScale);
    // 1 / 8 is 10^100 / 8, whose last 100 digits are the fraction: "0.125". The maximum above
    // keeps both shifts long enough for their fractions.
    return Write(left->negative != right->negative, left->Shifted(places) / right->Shifted(places - kScale),
                 kScale);
}

// Serves both directions: writing ends at the early return, and only text that was read is stored
// and checked.
void Transfer(Engine::Record& record, BigDecimal& amount) {
    std::string text = amount.ToString();
    record.Value(text);
    if (!record.IsReading()) return;
    amount = std::move(text);
    record.Require(amount.IsWellFormed(), "expected a decimal number");
}
