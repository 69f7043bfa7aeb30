#pragma once

#include "engine/platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// Time stamps, days and countdown texts. A stamp counts from 1970-01-01 00:00:00 on the local wall
// clock, with no regard to the zone.
namespace Utils {

// Now, to the nearest second, or else to the millisecond.
std::int64_t GetTimeStamp(bool inSeconds);
std::int64_t GetTimeStamp(Engine::DateTime time);

// The time of a stamp in seconds.
Engine::DateTime FormatTime(std::int64_t seconds);

// The time of a stamp moved 8 hours ahead, for the offers whose day changes at 16:00.
Engine::DateTime GetDateTime(std::int64_t seconds);
// The same from a stamp's text. Throws std::invalid_argument unless IsTimeStamp holds.
Engine::DateTime GetDateTime(std::string_view seconds);

// Whether this is a stamp in seconds of a time that a DateTime can hold; for saved records.
bool IsTimeStamp(std::int64_t seconds);
bool IsTimeStamp(std::string_view seconds);

bool IsOneDay(Engine::DateTime t1, Engine::DateTime t2);
// Whether `now` falls on a later date than `then`. A count kept by the date begins again only then; the
// game's clock says what now is (GameClock::IsLaterDay).
bool IsLaterDay(Engine::DateTime then, Engine::DateTime now);

// "02:05", and "01:02:05" from an hour on, with whole days as hours. A countdown that has run out stays at
// zero.
std::string FormatMinutesTime(float totalSeconds);
// "01:02:05": whole days are dropped.
std::string FormatHoursTime(float totalSeconds);
// "49:02:05": whole days count as hours.
std::string FormatTotalHoursTime(Engine::TimeSpan left);

}  // namespace Utils
