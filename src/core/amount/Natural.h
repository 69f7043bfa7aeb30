#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole number of any size, zero or above: the arithmetic behind BigDecimal. It counts in limbs
// of nine decimal digits, which makes reading and writing text a single pass.
class Natural {
public:
    // Takes decimal digits only. Leading zeros are allowed, and no digits at all are zero.
    explicit Natural(std::string_view digits);

    // The digits without leading zeros; none for zero.
    std::string Digits() const;

    std::strong_ordering operator<=>(const Natural& other) const;

    Natural& operator+=(const Natural& other);
    // The other number must not be the larger one.
    Natural& operator-=(const Natural& other);
    Natural operator*(const Natural& other) const;
    // Drops the remainder. The divisor must not be zero.
    Natural operator/(const Natural& divisor) const;

private:
    Natural() = default;
    void Trim();

    std::vector<std::uint32_t> limbs;  // lowest first, the highest never zero
};
