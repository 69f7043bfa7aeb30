/*
 * Compares BigDecimal with GMP on random amounts, then pins down by example what GMP can't settle:
 * loose and ill-formed text, the limit on fraction digits, division by zero and conversion to and
 * from machine numbers. Results are mostly compared as text, so a stray zero or sign fails a test
 * even where the value is right.
 */
#include "core/amount/BigDecimal.h"

#include "support/GmpDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Runs of nines and zeros are what carries, borrows and the quotient's guesses get wrong.
std::string RandomAmount(std::mt19937& random) {
    // A repeated digit is a weight: the third alphabet draws a nine nine times out of ten.
    const std::string_view alphabets[] = {"0123456789", "09", "9999999990", "0000000001", "0459"};
    const std::string_view alphabet = alphabets[random() % std::size(alphabets)];
    const auto digits = [&](std::size_t most) {
        // About half of the numbers may use the full length and the others stop at 12 digits, so
        // long operands also meet short ones.
        std::string text(1 + random() % (random() % 2 ? most : 12), '0');
        for (char& digit : text) digit = alphabet[random() % alphabet.size()];
        return text;
    };
    std::string text = random() % 3 ? "" : "-";
    text += digits(400);
    if (random() % 2) text += '.' + digits(100);
    return text;
}

TEST(BigDecimal, AgreesWithGmp) {
    // The fixed seed gives the same build the same amounts on each run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        const BigDecimal a = RandomAmount(random), b = RandomAmount(random);
        const GmpDecimal x(a.ToString()), y(b.ToString());
        SCOPED_TRACE(a.ToString() + " and " + b.ToString());
        ASSERT_EQ((a + b).ToString(), x + y);
        ASSERT_EQ((a - b).ToString(), x - y);
        ASSERT_EQ((a * b).ToString(), x * y);
        ASSERT_EQ(a.CompareTo(b), x.CompareTo(y));
        if (y.IsZero()) continue;
        ASSERT_EQ((a / b).ToString(), x / y);
        // Adding 0 brings a into normal form. The drawn text may have leading zeros, which the
        // quotient doesn't have.
        ASSERT_EQ((a * b / b).ToString(), (a + 0).ToString());
    }
}

TEST(BigDecimal, ReadsLooseFormsAndWritesTheNormalOne) {
    const std::pair<const char*, const char*> cases[] = {
        {".5", "0.5"}, {"5.", "5"}, {"+007.50", "7.5"}, {"-000", "0"}, {"", "0"}};
    for (const auto& [text, normal] : cases) EXPECT_EQ((BigDecimal(text) * 1).ToString(), normal);
}

TEST(BigDecimal, LooksNoFurtherThanAHundredFractionDigits) {
    // The digits are cut off, not rounded: rounding would end this one in a 7.
    EXPECT_EQ((BigDecimal(2) / 3).ToString(), "0." + std::string(100, '6'));
    const std::string almost = "1." + std::string(99, '0');
    // After 99 zeros the next digit is the hundredth. "01" and "09" differ in the one after it and
    // so count as equal, while a "1" in the hundredth place decides.
    EXPECT_TRUE(BigDecimal(almost + "01") == BigDecimal(almost + "09"));
    EXPECT_TRUE(BigDecimal(almost + "1") > BigDecimal(almost + "09"));
}

TEST(BigDecimal, IllFormedTextGivesZeroAndEqualsEverything) {
    // Sums, differences and products with a bad operand give zero written with 101 fraction
    // digits, but a quotient gives a plain "0".
    const std::string zero = "0." + std::string(101, '0');
    for (const BigDecimal bad : {"-", "1 ", "1,000", "1E+07", "1.2.3", "--1"}) {
        SCOPED_TRACE(bad.ToString());
        EXPECT_EQ((bad + 5).ToString(), zero);
        EXPECT_EQ((5 - bad).ToString(), zero);
        EXPECT_EQ((bad * 5).ToString(), zero);
        EXPECT_EQ((5 / bad).ToString(), "0");
        EXPECT_TRUE(bad == 5 && bad <= 5 && !(bad < 5));
        // Arithmetic and comparison accept ill-formed text quietly; the conversion to a machine
        // number is what throws.
        EXPECT_THROW((void)static_cast<double>(bad), std::invalid_argument);
    }
}

TEST(BigDecimal, RefusesToDivideByZero) {
    for (const BigDecimal zero : {"", "0", "-0.00"}) EXPECT_THROW(1 / zero, std::domain_error);
}

TEST(BigDecimal, ConvertsMachineNumbersWithoutAnExponent) {
    // A float is taken at about seven significant digits, so 12345678 ends in 80 although the
    // float holds it exactly.
    EXPECT_EQ(BigDecimal(12'345'678.0f).ToString(), "12345680");
    EXPECT_EQ(BigDecimal(-0.00001f).ToString(), "-0.00001");
    EXPECT_EQ(BigDecimal(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(BigDecimal(1.5e20).ToString(), "150000000000000000000");

    EXPECT_EQ(static_cast<int>(BigDecimal("+42")), 42);
    EXPECT_EQ(static_cast<float>(BigDecimal("-.5")), -0.5f);
    // Too large for a float gives infinity, but a fraction or a value one above the largest int
    // throws when an int is asked for.
    EXPECT_TRUE(std::isinf(static_cast<float>(BigDecimal(1e60))));
    for (const BigDecimal unfit : {"1.5", "2147483648"}) {
        EXPECT_THROW((void)static_cast<int>(unfit), std::invalid_argument);
    }
}

}  // namespace
