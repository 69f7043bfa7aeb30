/*
 * Converts between a count of milliseconds since 1970 and the calendar fields that people read.
 * The count is the only state; year, month and day are worked out from it through `DayOf`, and the
 * time of day is what remains after `Date`. `Parse` and `ToString` walk a pattern run by run and
 * share the field order of `kLetters`.
 */
#include "engine/platform/DateTime.h"

#include "engine/platform/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

namespace chrono = std::chrono;

// The civil fields, and their pattern letters in the same order.
using Fields = std::array<int, 6>;
constexpr std::string_view kLetters = "yMdHms";

// Rounds down, not towards zero, so times before 1970 fall on the right day: -1 ms belongs to
// 1969-12-31.
chrono::sys_days DayOf(DateTime time) {
    return chrono::floor<chrono::days>(
        chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(time.Milliseconds())));
}

std::int64_t MillisecondsAt(chrono::sys_seconds time) {
    return chrono::milliseconds(time.time_since_epoch()).count();
}

Fields FieldsOf(DateTime time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

// Takes the leading run of one character off a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, because of `front`. When one character fills the rest, the
    // search gives `npos` and `substr` takes it all.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : milliseconds(MillisecondsAt(chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                                  chrono::minutes(minute) + chrono::seconds(second))) {}

// Local time is universal time shifted by the offset, as a DateTime carries no zone.
DateTime DateTime::Now() { return UtcNow().AddSeconds(Clock::Current().UtcOffsetSeconds()); }
DateTime DateTime::UtcNow() { return DateTime().AddSeconds(Clock::Current().UtcSeconds()); }

DateTime DateTime::MinValue() { return {1, 1, 1}; }
DateTime DateTime::MaxValue() { return {9999, 12, 31, 23, 59, 59}; }

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Equal lengths keep text and pattern in step, so the `substr` and `remove_prefix` below stay
    // within the text.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern leaves out keep these values: "12:30" under "HH:mm" is 12:30 on
    // 1970-01-01.
    Fields fields = FieldsOf(DateTime());
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view part = text.substr(0, run.size());
        text.remove_prefix(run.size());
        const std::size_t field = kLetters.find(run.front());
        if (field == kLetters.npos) {
            if (part != run) return std::nullopt;
        } else {
            // `stoi` alone would accept a sign or leading spaces.
            if (part.find_first_not_of("0123456789") != part.npos) return std::nullopt;
            fields[field] = std::stoi(std::string(part));
        }
    }
    const auto [year, month, day, hour, minute, second] = fields;
    const DateTime time(year, month, day, hour, minute, second);
    // A field out of range, such as 30 February, spills into its neighbour.
    if (time < MinValue() || FieldsOf(time) != fields) return std::nullopt;
    return time;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Fields fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::size_t field = kLetters.find(run.front());
        // Pads with zeros to the run's length but never cuts: May is "05" under "MM", and 2024
        // under "yy" is still "2024".
        text += field == kLetters.npos ? std::string(run) : fmt::format("{:0{}}", fields[field], run.size());
    }
    return text;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::Date() const {
    DateTime midnight;
    // Since `DayOf` rounds down, midnight is never later than this time. `TimeOfDay` is therefore
    // never negative, which `Hour`, `Minute` and `Second` rely on.
    midnight.milliseconds = MillisecondsAt(DayOf(*this));
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamping the step before it is rounded keeps a huge argument from overflowing the integer.
    const double step =
        std::clamp(seconds, (MinValue() - *this).TotalSeconds(), (MaxValue() - *this).TotalSeconds());
    DateTime result = *this;
    // Rounds to the nearest millisecond, so a step of 0.0004 seconds changes nothing.
    result.milliseconds += std::llround(step * 1000);
    return result;
}

}  // namespace Engine
