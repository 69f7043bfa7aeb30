/*
 * Checks date arithmetic across a leap day and at the ends of the range, and strict parsing.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    const DateTime eve(2024, 2, 28, 23, 59, 30);
    EXPECT_EQ(eve.AddSeconds(45).ToString(), "2024022900:00:15");
    EXPECT_EQ(eve.AddDays(2).Date().ToString(DateTime::kReadableFormat), "2024-03-01 00:00:00");
    EXPECT_EQ(eve.DayOfWeek(), 3);
    // Midnight lies 86,400 - 30 seconds before 23:59:30, and the difference keeps its sign.
    EXPECT_EQ((eve.Date() - eve).TotalSeconds(), -86'370);
    EXPECT_EQ(DateTime().AddSeconds(-1).ToString(), "1969123123:59:59");
    // A sum beyond the range stops at the largest date.
    EXPECT_EQ(eve.AddDays(1e30), DateTime::MaxValue());
}

TEST(DateTime, ParsesOnlyRealTimesInTheExactPattern) {
    EXPECT_EQ(DateTime::Parse("2026030109:25:50"), DateTime(2026, 3, 1, 9, 25, 50));
    EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:00", DateTime::kReadableFormat), DateTime::MinValue());
    // Besides broken patterns these hold well-formed times that do not exist, such as 29 February
    // in 2026, which is not a leap year, and hour 24.
    for (const char* bad : {"", "2026030109:25:5", "2026030109-25-50", "2026022909:25:50", "2026130109:25:50",
                            "2026030124:00:00", "2026030109:-1:50", "0000030109:25:50", "2026000009:25:50"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Engine
