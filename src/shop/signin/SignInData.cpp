/*
 * Lists the fields of the sign-in's reward table and of the player's saved progress. A table that
 * breaks its rules is rejected, while a saved count out of range is brought back into it.
 */
#include "shop/signin/SignInData.h"

#include <algorithm>

#include "engine/platform/DateTime.h"
#include "engine/records/Record.h"

using Engine::Record;

namespace Ui {

void SignInRewardInfo::Fields(Record& record) {
    record.Field("dailyRewardList", dailyRewardList);
    record.Require(!dailyRewardList.empty(), "a day of the sign-in gives something");
}

void SignInData::Fields(Record& record) {
    record.Field("dailyRewardList", dailyRewardList);
    record.Require(dailyRewardList.size() == CycleDays, "the sign-in has a reward for each day of the week");
}

void SignInInfo::Fields(Record& record) {
    record.Field("signInTime", signInTime);
    record.Field("cumulativeNum", cumulativeNum);
    // An empty time is accepted; any other text must parse as a date.
    record.Require(signInTime.empty() || Engine::DateTime::Parse(signInTime).has_value(),
                   "the last claim has no readable time");
    // A negative count becomes 0, and one beyond the cycle becomes its full length.
    cumulativeNum = std::clamp(cumulativeNum, 0, SignInData::CycleDays);
}

}  // namespace Ui
