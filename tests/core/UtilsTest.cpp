/*
 * Tests small helpers: numbers and countdowns as text, time stamps and the change of day, random
 * sequences, and digits picked out of a string. The time tests replace the clock's seconds and its
 * offset from UTC, so their results don't depend on the machine.
 */
#include "core/utils/NumberFormat.h"
#include "core/utils/RandomSequence.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Utils {
namespace {

using Engine::DateTime;

using TimeUtilsTest = EngineTest;
using RandomSequenceTest = EngineTest;

TEST(NumberFormat, RoundsTheDecimalThatTheNumberStandsFor) {
    // As a float 0.145 is slightly less than 0.145, and rounding its binary value would give 14%.
    // The shortest decimal is rounded instead, with halves going away from zero.
    EXPECT_EQ(FormatPercent(0.145f), "15%");
    EXPECT_EQ(FormatPercent(0.125f, 1), "12.5%");
    EXPECT_EQ(FormatPercent(0.0f), "0%");
    EXPECT_EQ(FormatPercent(-0.5), "-50%");
    EXPECT_EQ(FormatFixed(9.995f, 2), "10.00");
    EXPECT_EQ(FormatFixed(-0.0004, 2), "0.00");
    EXPECT_EQ(FormatFixed(0.5f), "1");
    EXPECT_EQ(FormatNumber(100.0f), "100");
}

TEST(TimeUtils, CountdownsRoundToEvenAndShowHoursFromTheFirstWholeHour) {
    // 59.5 goes up to 60 and 58.5 down to 58, both even. Rounding comes before the choice of
    // format, so 3599.5 already shows an hour.
    const std::pair<float, const char*> cases[] = {
        {59.5f, "01:00"},   {58.5f, "00:58"},     {3599, "59:59"}, {3599.5f, "01:00:00"},
        {3725, "01:02:05"}, {90'000, "25:00:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatMinutesTime(seconds), text);
    // This is 25 hours, 1 minute and 1 second: whole days are dropped here, while
    // FormatMinutesTime lets the hours run past 24.
    EXPECT_EQ(FormatHoursTime(90'061), "01:01:01");
}

TEST_F(TimeUtilsTest, StampsCountLocalTimeAndOffersChangeAtFour) {
    // With the two hours of offset it is 15:59:59.75 local time, a quarter of a second before the
    // day changes for offers.
    clock.utcSeconds = static_cast<double>(GetTimeStamp(DateTime(2026, 3, 1, 13, 59, 59))) + 0.75;
    clock.utcOffsetSeconds = 2 * 3600;
    const std::int64_t four = GetTimeStamp(true);
    EXPECT_EQ(FormatTime(four), DateTime(2026, 3, 1, 16));
    // Passing true gives seconds rounded up, here 16:00:00; passing false gives milliseconds, 250
    // short of it.
    EXPECT_EQ(GetTimeStamp(false), four * 1000 - 250);
    EXPECT_TRUE(IsOneDay(GetDateTime(four - 1), DateTime::Now()));
    EXPECT_FALSE(IsOneDay(GetDateTime(std::to_string(four)), DateTime::Now()));
    EXPECT_FALSE(IsTimeStamp("999999999999999"));
}

TEST_F(RandomSequenceTest, DrawsEveryOrderWithoutRepeats) {
    std::set<std::vector<int>> orders;
    // The upper bound is left out, so 2, 3 and 4 are drawn, in six possible orders. That 200 draws
    // miss one is practically impossible. Asking for a fourth number throws.
    for (int draw = 0; draw < 200; ++draw) orders.insert(GetRandomSequence(2, 5, 3));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(orders, testing::Each(testing::UnorderedElementsAre(2, 3, 4)));
    EXPECT_THROW(GetRandomSequence(2, 5, 4), std::invalid_argument);
}

TEST(TextUtils, FilterNumbersJoinsTheDigits) { EXPECT_EQ(FilterNumbers("Map-1_2"), 12); }

}  // namespace
}  // namespace Utils
