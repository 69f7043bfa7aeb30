#include "shop/store/FreeRewardState.h"

#include <algorithm>

#include "core/save/SavedRecord.h"
#include "core/utils/TimeUtils.h"

using Engine::DateTime;

namespace Store {

FreeRewardState FreeRewardState::LoadToday(std::string_view key) {
    const DateTime now = DateTime::Now();
    auto state = GameData::LoadRecord<FreeRewardState>(key).value_or(FreeRewardState{0, now.AddDays(-1)});
    // Today's count begins now, so that a claim made after the clock is set back in play still counts today.
    if (Utils::IsLaterDay(state.openTime, now)) return {0, now};
    state.count = std::max(state.count, 0);
    return state;
}

void FreeRewardState::Claim(std::string_view key) {
    const DateTime now = DateTime::Now();
    // A claim on a later date than the last, after midnight in play say, is that date's first. One on an
    // earlier date, with the clock set back, counts with the later date's claims.
    count = Utils::IsLaterDay(openTime, now) ? 1 : count + 1;
    openTime = std::max(openTime, now);
    GameData::SaveRecord(key, *this);
}

float FreeRewardState::WaitLeft(float wait) const {
    const DateTime now = DateTime::Now();
    if (count == 0 || Utils::IsLaterDay(openTime, now)) return 0;
    // A clock set back since the claim makes the wait no longer than it was.
    return std::clamp(static_cast<float>((openTime - now).TotalSeconds()) + wait, 0.0f, wait);
}

void FreeRewardState::Fields(Engine::Record& record) {
    record.Field("count", count);
    record.Field("openTime", openTime);
}

}  // namespace Store
