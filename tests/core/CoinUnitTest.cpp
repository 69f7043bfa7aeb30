/*
 * Checks the text that CoinUnit makes of an amount, both with the number written out as far as it
 * goes and with unit letters from a thousand up.
 */
#include "core/amount/CoinUnit.h"

#include <gtest/gtest.h>

namespace {

TEST(CoinUnit, WritesAmountsOutOrInUnits) {
    // Halves go to the even digit: 1234.5 becomes 1,234 and 1.125K becomes 1.12K. Negative amounts
    // get no unit. ZZ stands for 10 to the 90th, and the last amount, about 2.5E+401, is beyond
    // the range of a double.
    const struct {
        std::string amount;
        const char* full;
        const char* abbreviated;
    } cases[] = {
        {"0.000", "0", "0"},
        {"12.35", "12.4", "12.4"},
        {"999", "999", "999"},
        {"1000", "1,000", "1K"},
        {"1234.5", "1,234", "1.23K"},
        {"1125", "1,125", "1.12K"},
        {"123456", "123,456", "123.46K"},
        {"750000", "750,000", "750K"},
        {"1234567", "1.23M", "1.23M"},
        {"-123456", "-123,456", "-123,456"},
        {" 1.5K ", "1.5K", "1.5K"},
        {"0.5KK", "0.5KK", "500JJ"},
        {"25" + std::string(92, '0'), "2500ZZ", "2500ZZ"},
        {"25" + std::string(110, '0'), "2.5E+21ZZ", "2.5E+21ZZ"},
        {"25" + std::string(400, '0') + ".5", "2.5E+311ZZ", "2.5E+311ZZ"},
    };
    for (const auto& [amount, full, abbreviated] : cases) {
        EXPECT_EQ(Utils::CoinUnit(amount, false), full);
        EXPECT_EQ(Utils::CoinUnit(amount, true), abbreviated);
    }
}

TEST(CoinUnit, LeavesAmountsBelowAThousandExact) {
    for (int amount = 0; amount < 1000; ++amount) {
        ASSERT_EQ(Utils::CoinUnit(amount, true), std::to_string(amount));
    }
}

}  // namespace
