/*
 * Starts a day's count of takes again once a later day has come; Take renews before it adds, so
 * the first take of a new day gives 1 and not the old count plus 1.
 */
#include "shop/store/TakeCount.h"

#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"
#include "engine/records/Record.h"

namespace Store {

void TakeCount::Renew(DayOf dayOf) {
    const std::int64_t now = Utils::GameClock::NowStamp();
    time = Utils::GameClock::SavedStamp(time);
    if (Utils::IsLaterDay(dayOf(time), dayOf(now))) *this = {now, 0};
}

void TakeCount::Take(DayOf dayOf) {
    Renew(dayOf);
    ++count;
}

void TakeCount::Fields(Engine::Record& record) {
    record.Field("time", time);
    record.Field("count", count);
    record.Require(Utils::IsTimeStamp(time) && count >= 0, "not a time and a count");
}

}  // namespace Store
