#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/platform/DateTime.h"

namespace Engine {
class Record;
}

namespace Store {

// The takes of an offer that may be taken a number of times a day, counted on the day of `time`. Whose day it
// is the caller says: the shop's shelves change day at local midnight, the daily offers at 16:00. A take
// counts on the day on which it is made, and only a later day of the game's time starts the count again, so a
// clock set back gives no take back. The caller saves the count in the frame of the grant, so a kill keeps
// both or neither.
struct TakeCount {
    // The day of a local time stamp in seconds.
    using DayOf = Engine::DateTime (*)(std::int64_t seconds);

    // A local time stamp in seconds, on the day of the count.
    std::int64_t time = 0;
    int count = 0;

    // Starts the count again if today is later than its day.
    void Renew(DayOf dayOf);
    int Left(int limit) const { return std::max(limit - count, 0); }
    // Counts a take made now.
    void Take(DayOf dayOf);

    void Fields(Engine::Record& record);
};

}  // namespace Store
