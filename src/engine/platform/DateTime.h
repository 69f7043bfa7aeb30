#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The time between two DateTimes; negative when the later one was subtracted.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }

    // The span as days, hours below 24, and minutes and seconds below 60, each cut towards zero.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

// What a calendar and a wall clock show, to the millisecond and without a zone. It starts at
// 1970-01-01 00:00:00, and arithmetic stops at the ends of the years 1 and 9999.
class DateTime {
public:
    // In a pattern, a run of y, M, d, H, m or s is that many digits; the rest stands for itself.
    static constexpr std::string_view kSaveFormat = "yyyyMMddHH:mm:ss";
    static constexpr std::string_view kReadableFormat = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The launch's clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static DateTime MinValue();
    static DateTime MaxValue();

    // Nothing unless the whole text fits the pattern and names a real date and time.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = kSaveFormat);
    std::string ToString(std::string_view pattern = kSaveFormat) const;

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfWeek() const;  // Sunday is 0

    // The midnight with which this day began, and the time since then.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    // Since 1970-01-01 00:00:00.
    std::int64_t Milliseconds() const { return milliseconds; }

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

    TimeSpan operator-(DateTime earlier) const { return {milliseconds - earlier.milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds = 0;
};

}  // namespace Engine
