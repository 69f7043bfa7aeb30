#include "core/utils/GameClock.h"

#include <algorithm>

#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/TimeUtils.h"
#include "engine/records/Record.h"

using Engine::DateTime;

namespace Utils::GameClock {
namespace {

constexpr double kSecondsPerDay = 86400;

// The latest time seen, and the last time that the clock was put right: when, and by how much.
struct ClockSeen {
    DateTime latest;
    DateTime putRightAt;
    double putRightBy = 0;

    void Fields(Engine::Record& record) {
        record.Field("latest", latest);
        record.Field("putRightAt", putRightAt);
        record.Field("putRightBy", putRightBy);
        record.Require(putRightBy >= 0, "a clock is put right backwards");
    }
};

// The record brought up to the wall clock, and saved if that moved it; `realSeconds` of real time have
// passed since it was last brought up.
ClockSeen Seen(double realSeconds = 0) {
    const DateTime wall = DateTime::Now();
    const std::optional<ClockSeen> saved = GameData::LoadRecord<ClockSeen>(Key::ClockSeen);
    // A save from before the game kept the time takes what it holds as put right now: a time saved later
    // than now then counts as now.
    ClockSeen seen = saved.value_or(ClockSeen{wall, wall, 0});
    if (wall >= seen.latest) {
        seen.latest = wall;
    } else if ((seen.latest - wall).TotalSeconds() > kSecondsPerDay) {
        seen = {wall, wall, (seen.latest - wall).TotalSeconds()};
    } else {
        seen.latest = seen.latest.AddSeconds(realSeconds);
    }
    // Saved to the second, so a time saved in the same second stays within it.
    if (!saved || GetTimeStamp(seen.latest) != GetTimeStamp(saved->latest))
        GameData::SaveRecord(Key::ClockSeen, seen);
    return seen;
}

}  // namespace

DateTime Now() { return Seen().latest; }

DateTime UtcNow() { return DateTime::UtcNow().AddSeconds((Now() - DateTime::Now()).TotalSeconds()); }

DateTime Saved(DateTime time) {
    const ClockSeen seen = Seen();
    if (time <= seen.latest) return time;
    // Saved before the clock was put right; in a save from before the game kept the time, its start.
    return std::min(time.AddSeconds(-seen.putRightBy), seen.putRightAt);
}

bool IsLaterDay(DateTime then) { return Utils::IsLaterDay(Saved(then), Now()); }

float SecondsToMidnight() {
    const DateTime now = Now();
    return static_cast<float>((now.Date().AddDays(1) - now).TotalSeconds());
}

std::int64_t NowStamp() { return GetTimeStamp(Now()); }

std::int64_t SavedStamp(std::int64_t seconds) { return GetTimeStamp(Saved(FormatTime(seconds))); }

void Tick(double realSeconds) { Seen(realSeconds); }

}  // namespace Utils::GameClock
