/*
 * Moves the game clock on, compares two remembered dates with the current ones and raises the
 * events. Each tick schedules the next.
 */
#include "core/flow/GlobalManager.h"

#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"

namespace Manager {

void GlobalManager::OnStart() {
    date = Utils::GameClock::Now().Date();
    offerDate = Utils::GetDateTime(Utils::GameClock::NowStamp()).Date();
    // The dates are set before this, so the first tick compares with today and not with empty
    // dates.
    Tick(0);
}

void GlobalManager::Tick(double realSeconds) {
    Utils::GameClock::Tick(realSeconds);
    const Engine::DateTime now = Utils::GameClock::Now();
    const Engine::DateTime nowOffer = Utils::GetDateTime(Utils::GameClock::NowStamp());
    if (now.Date() != date || nowOffer.Date() != offerDate) {
        date = now.Date();
        offerDate = nowOffer.Date();
        dayTurned();
    }
    timeUpdateActionPerRealSec();
    AfterReal(1, [this] { Tick(1); });
}

}  // namespace Manager
