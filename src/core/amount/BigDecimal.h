#pragma once

#include <compare>
#include <concepts>
#include <string>
#include <utility>

namespace Engine {
class Record;
}

// A signed decimal of any size, held as its text: the money, prices and damage of the idle base.
// Sums, differences and products are exact; a quotient is cut off after kScale fraction digits.
//
// Text is taken unchecked. An ill-formed operand gives a zero result and compares equal to
// everything, so text from outside is checked with IsWellFormed first. Empty text counts as zero.
class BigDecimal {
public:
    // The fraction digits that a division keeps and a comparison looks at.
    static constexpr int kScale = 100;

    static const BigDecimal ZERO;
    static const BigDecimal ONE;
    static const BigDecimal TEN;

    BigDecimal() = default;
    BigDecimal(std::string text) : value(std::move(text)) {}
    BigDecimal(const char* text) : value(text) {}
    BigDecimal(std::integral auto number) : value(std::to_string(number)) {}
    // A float gives 7 significant digits and a double 15.
    BigDecimal(float number);
    BigDecimal(double number);

    const std::string& ToString() const { return value; }
    bool IsWellFormed() const;

    // These throw std::invalid_argument for text they cannot read, which for int includes a
    // fraction and a value out of range. Too large an amount is an infinite float or double.
    explicit operator int() const;
    explicit operator float() const;
    explicit operator double() const;

    // -1, 0 or 1, by value: "2.50" equals "2.5".
    int CompareTo(const BigDecimal& other) const;

    friend bool operator==(const BigDecimal& a, const BigDecimal& b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        return a.CompareTo(b) <=> 0;
    }

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    // Throws std::domain_error when the divisor is zero or empty.
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);

    BigDecimal& operator+=(const BigDecimal& other) { return *this = *this + other; }
    BigDecimal& operator-=(const BigDecimal& other) { return *this = *this - other; }
    BigDecimal& operator*=(const BigDecimal& other) { return *this = *this * other; }
    BigDecimal& operator/=(const BigDecimal& other) { return *this = *this / other; }

private:
    std::string value = "0";
};

// As a field of a record, an amount is its text.
void Transfer(Engine::Record& record, BigDecimal& amount);
