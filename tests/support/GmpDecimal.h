/*
 * Calculates on decimals held as a GMP integer and a count of decimal places: "12.34" is 1234 with
 * 2 places. Operators bring both numbers to a common scale where needed, work on the integers, and
 * let Text put the point back.
 */
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <string>

// Decimal arithmetic from text to text by GMP: the oracle and the yardstick for BigDecimal.
class GmpDecimal {
public:
    explicit GmpDecimal(std::string text) {
        if (const std::size_t point = text.find('.'); point != text.npos) {
            text.erase(point, 1);
            places = text.size() - point;
        }
        digits.set_str(text, 10);
    }

    std::string operator+(const GmpDecimal& other) const {
        const std::size_t common = std::max(places, other.places);
        return Text(Shifted(common) + other.Shifted(common), common);
    }

    std::string operator-(const GmpDecimal& other) const {
        const std::size_t common = std::max(places, other.places);
        return Text(Shifted(common) - other.Shifted(common), common);
    }

    std::string operator*(const GmpDecimal& other) const {
        return Text(digits * other.digits, places + other.places);
    }

    std::string operator/(const GmpDecimal& other) const {
        // The dividend gets 100 places more than the divisor, so the integer quotient has exactly
        // 100, cut off and not rounded: 1/3 becomes 10^100 / 3. The maximum also keeps the
        // divisor's scale from falling below its own places. The divisor must not be zero.
        const std::size_t common = std::max(places, other.places + kQuotientPlaces);
        return Text(Shifted(common) / other.Shifted(common - kQuotientPlaces), kQuotientPlaces);
    }

    int CompareTo(const GmpDecimal& other) const {
        const std::size_t common = std::max(places, other.places);
        // GMP promises only the sign of cmp, so the result is clamped to -1, 0 or 1.
        return std::clamp(cmp(Shifted(common), other.Shifted(common)), -1, 1);
    }

    bool IsZero() const { return digits == 0; }

private:
    static constexpr std::size_t kQuotientPlaces = 100;

    // Needs toPlaces to be at least places, as the unsigned difference would wrap round.
    mpz_class Shifted(std::size_t toPlaces) const {
        if (toPlaces == places) return digits;
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, toPlaces - places);
        return digits * power;
    }

    static std::string Text(const mpz_class& number, std::size_t places) {
        std::string text = mpz_class(abs(number)).get_str();
        // Pads so that a digit stands before the point: 5 with 2 places becomes "005", then
        // "0.05".
        if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
        // The point goes in even with 0 places, because it stops the trimming of zeros: "100."
        // keeps its zeros and loses only the point.
        text.insert(text.size() - places, 1, '.');
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        // The sign comes from the number, so zero never gets a minus.
        return number < 0 ? '-' + text : text;
    }

    mpz_class digits;
    std::size_t places = 0;
};
