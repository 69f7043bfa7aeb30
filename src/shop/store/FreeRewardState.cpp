/*
 * Counts the claims of one day and measures the wait since the last, under a key the caller
 * passes. LoadToday and Renew start a new day in memory only, and Claim is the step that saves.
 */
#include "shop/store/FreeRewardState.h"

#include <algorithm>

#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"

using Engine::DateTime;

namespace Store {

FreeRewardState FreeRewardState::LoadToday(std::string_view key) {
    auto state = GameData::LoadRecord<FreeRewardState>(key).value_or(FreeRewardState{});
    if (!state.Renew()) state.openTime = Utils::GameClock::Saved(state.openTime);
    state.count = std::max(state.count, 0);
    return state;
}

bool FreeRewardState::Renew() {
    // With nothing counted there is nothing to reset, so callers get false.
    if (count == 0 || !Utils::GameClock::IsLaterDay(openTime)) return false;
    *this = {0, Utils::GameClock::Now()};
    return true;
}

void FreeRewardState::Claim(std::string_view key) {
    // A claim on a later date than the last, after midnight in play say, is that date's first.
    count = Utils::GameClock::IsLaterDay(openTime) ? 1 : count + 1;
    openTime = Utils::GameClock::Now();
    GameData::SaveRecord(key, *this);
}

float FreeRewardState::WaitLeft(float wait) const {
    if (count == 0 || Utils::GameClock::IsLaterDay(openTime)) return 0;
    const DateTime since = Utils::GameClock::Saved(openTime);
    // With a wait of 300, a claim 100 seconds ago gives -100 + 300 = 200. The clamp gives 0 once
    // the wait is over, and at most 300 if the clock was set back.
    return std::clamp(static_cast<float>((since - Utils::GameClock::Now()).TotalSeconds()) + wait, 0.0f,
                      wait);
}

void FreeRewardState::Fields(Engine::Record& record) {
    record.Field("count", count);
    record.Field("openTime", openTime);
}

}  // namespace Store
