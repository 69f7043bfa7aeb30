/*
 * Turns times into stamps and back, and countdowns into text. Stamps and short countdowns alike
 * become a DateTime counted on from DateTime(), so one date formatter serves both. The check of a
 * stamp's text and its conversion share one strict reader, so they cannot disagree.
 */
#include "core/utils/TimeUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

using Engine::DateTime;

namespace Utils {
namespace {

// 16:00 plus 8 hours is midnight, so the date of a shifted time changes just when the offers' day
// does.
constexpr int kOfferDayLeadHours = 8;
constexpr std::int64_t kSecondsPerHour = 3600;

// Takes a text only as a whole: "12x", " 12" and an empty text give nothing, as does a number too
// large for the type.
std::optional<std::int64_t> ReadStamp(std::string_view text) {
    const char* end = text.data() + text.size();
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || stop != end || !IsTimeStamp(seconds)) return std::nullopt;
    return seconds;
}

DateTime OnClockFace(float totalSeconds) { return FormatTime(std::llrint(std::max(0.0f, totalSeconds))); }

}  // namespace

// Rounds seconds, so 10.6 gives 11, where the overload for a DateTime cuts 10.6 to 10.
std::int64_t GetTimeStamp(bool inSeconds) {
    const DateTime now = DateTime::Now();
    return inSeconds ? std::llrint((now - DateTime()).TotalSeconds()) : now.Milliseconds();
}

std::int64_t GetTimeStamp(DateTime time) { return time.Milliseconds() / 1000; }

DateTime FormatTime(std::int64_t seconds) { return DateTime().AddSeconds(static_cast<double>(seconds)); }

DateTime GetDateTime(std::int64_t seconds) { return FormatTime(seconds).AddHours(kOfferDayLeadHours); }

DateTime GetDateTime(std::string_view seconds) {
    if (const auto stamp = ReadStamp(seconds)) return GetDateTime(*stamp);
    throw std::invalid_argument(fmt::format("\"{}\" is not a time stamp", seconds));
}

bool IsTimeStamp(std::int64_t seconds) {
    return seconds >= GetTimeStamp(DateTime::MinValue()) && seconds <= GetTimeStamp(DateTime::MaxValue());
}

bool IsTimeStamp(std::string_view seconds) { return ReadStamp(seconds).has_value(); }

bool IsOneDay(DateTime t1, DateTime t2) { return t1.Date() == t2.Date(); }

// An earlier date gives false too, so this is not the opposite of IsOneDay.
bool IsLaterDay(DateTime then, DateTime now) { return now.Date() > then.Date(); }

std::string FormatMinutesTime(float totalSeconds) {
    // Rounded before the form is chosen, so 3599.6 becomes 3600 and reads "01:00:00", not "00:00".
    const std::int64_t seconds = std::llrint(std::max(0.0f, totalSeconds));
    if (seconds >= kSecondsPerHour) return FormatTotalHoursTime({.milliseconds = seconds * 1000});
    return FormatTime(seconds).ToString("mm:ss");
}

std::string FormatHoursTime(float totalSeconds) { return OnClockFace(totalSeconds).ToString("HH:mm:ss"); }

std::string FormatTotalHoursTime(Engine::TimeSpan left) {
    left = std::max(left, Engine::TimeSpan{});
    // The hours are of the whole span, the rest are remainders: 176525 seconds give 49, 2 and 5.
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(),
                       left.Seconds());
}

}  // namespace Utils
