#include "core/amount/Natural.h"

#include <algorithm>
#include <span>

namespace {

using Limb = std::uint32_t;
using Wide = std::uint64_t;

constexpr Limb kBase = 1'000'000'000;
constexpr std::size_t kLimbDigits = 9;
// This many products of two limbs fit into a Wide, with room left for a carry.
constexpr std::size_t kRowsPerCarry = 16;

// Adds `addend` to `sum`, which is at least as long, and gives the carry out of the top limb.
Limb Add(std::span<Limb> sum, std::span<const Limb> addend) {
    Limb carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const Limb column = sum[i] + (i < addend.size() ? addend[i] : 0) + carry;
        carry = column >= kBase;
        sum[i] = column - carry * kBase;
    }
    return carry;
}

// Takes `factor` times `unit` from `rest`, which is at least as long. True if that went below zero.
bool SubtractMultiple(std::span<Limb> rest, std::span<const Limb> unit, Wide factor) {
    Wide owed = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // The product is split before the borrow joins it, so that no division waits for the last.
        const Wide product = i < unit.size() ? unit[i] * factor : 0;
        const Wide taken = product % kBase + owed;
        const Wide borrow = Wide{taken > rest[i]} + Wide{taken > rest[i] + kBase};
        rest[i] = static_cast<Limb>(rest[i] + borrow * kBase - taken);
        owed = product / kBase + borrow;
    }
    return owed != 0;
}

void Carry(std::span<Wide> columns) {
    Wide carry = 0;
    for (Wide& column : columns) {
        column += carry;
        carry = column / kBase;
        column %= kBase;
    }
}

// The product always has one limb more, be it zero.
std::vector<Limb> Scaled(std::span<const Limb> limbs, Wide factor) {
    std::vector<Limb> product(limbs.size() + 1);
    Wide carry = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        carry += limbs[i] * factor;
        product[i] = static_cast<Limb>(carry % kBase);
        carry /= kBase;
    }
    product.back() = static_cast<Limb>(carry);
    return product;
}

}  // namespace

Natural::Natural(std::string_view digits) {
    limbs.reserve(digits.size() / kLimbDigits + 2);
    while (!digits.empty()) {
        const std::size_t count = std::min(digits.size(), kLimbDigits);
        Limb limb = 0;
        for (const char digit : digits.substr(digits.size() - count)) {
            limb = limb * 10 + static_cast<Limb>(digit - '0');
        }
        limbs.push_back(limb);
        digits.remove_suffix(count);
    }
    Trim();
}

std::string Natural::Digits() const {
    std::string digits(limbs.size() * kLimbDigits, '0');
    auto place = digits.rbegin();
    for (Limb limb : limbs) {
        for (std::size_t i = 0; i < kLimbDigits; ++i, limb /= 10) {
            *place++ = static_cast<char>('0' + limb % 10);
        }
    }
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

std::strong_ordering Natural::operator<=>(const Natural& other) const {
    if (limbs.size() != other.limbs.size()) return limbs.size() <=> other.limbs.size();
    return std::lexicographical_compare_three_way(limbs.rbegin(), limbs.rend(), other.limbs.rbegin(),
                                                  other.limbs.rend());
}

Natural& Natural::operator+=(const Natural& other) {
    limbs.resize(std::max(limbs.size(), other.limbs.size()));
    if (const Limb carry = Add(limbs, other.limbs)) limbs.push_back(carry);
    return *this;
}

Natural& Natural::operator-=(const Natural& other) {
    SubtractMultiple(limbs, other.limbs, 1);
    Trim();
    return *this;
}

Natural Natural::operator*(const Natural& other) const {
    std::vector<Wide> columns(limbs.size() + other.limbs.size());
    for (std::size_t row = 0; row < limbs.size(); ++row) {
        const Wide factor = limbs[row];
        for (std::size_t i = 0; i < other.limbs.size(); ++i) {
            columns[row + i] += factor * other.limbs[i];
        }
        if ((row + 1) % kRowsPerCarry == 0 || row + 1 == limbs.size()) Carry(columns);
    }
    Natural product;
    product.limbs.assign(columns.begin(), columns.end());
    product.Trim();
    return product;
}

// Long division, a limb at a time. With both numbers scaled so that the divisor's top limb is at
// least half the base, a guess from the top limbs alone is at most two too high.
Natural Natural::operator/(const Natural& divisor) const {
    Natural quotient;
    if (*this < divisor) return quotient;

    const Wide scale = kBase / (divisor.limbs.back() + 1);
    std::vector<Limb> rest = Scaled(limbs, scale);
    std::vector<Limb> unit = Scaled(divisor.limbs, scale);
    unit.pop_back();

    const std::size_t width = unit.size();
    quotient.limbs.resize(rest.size() - width);
    for (std::size_t place = quotient.limbs.size(); place-- > 0;) {
        const std::span<Limb> window(rest.data() + place, width + 1);
        const Wide top = Wide{window[width]} * kBase + window[width - 1];
        Wide guess = std::min<Wide>(top / unit.back(), kBase - 1);
        for (bool tooHigh = SubtractMultiple(window, unit, guess); tooHigh; --guess) {
            tooHigh = Add(window, unit) == 0;
        }
        quotient.limbs[place] = static_cast<Limb>(guess);
    }
    quotient.Trim();
    return quotient;
}

void Natural::Trim() {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}
