/*
 * Lists the saved fields of the next-day reward's table and of the player's progress, and rejects
 * or repairs values that the code using them could not handle.
 */
#include "shop/retain/RetainData.h"

#include <algorithm>

#include "engine/platform/DateTime.h"
#include "engine/records/Record.h"

using Engine::Record;

namespace Store::Retain {

void RetainData::Fields(Record& record) {
    record.Field("nextDayRewardInfos", nextDayRewardInfos);
    // The lookup clamps its index to the last entry, so there has to be one.
    record.Require(!nextDayRewardInfos.empty(), "the next-day reward needs at least one reward");
}

void NextDayData::Fields(Record& record) {
    record.Field("today", today);
    record.Field("duration", duration);
    record.Field("index", index);
    record.Field("isReceiveReward", isReceiveReward);
    record.Field("isDoneLastDay", isDoneLastDay);
    record.Field("owed", owed);
    // The loader uses the parsed date without checking it again.
    record.Require(Engine::DateTime::Parse(today).has_value(), "the play day has no readable date");
    // A damaged count loses no more than it must.
    duration = std::max(duration, 0.0f);
    index = std::max(index, 0);
}

}  // namespace Store::Retain
