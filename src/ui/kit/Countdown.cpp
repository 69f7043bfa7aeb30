/*
 * Counts down on the manager's tick for each real second, either by a stored number or by the
 * game's clock. Both starts first drop the former subscription, so one countdown never ticks twice
 * a second.
 */
#include "ui/kit/Countdown.h"

#include "core/flow/GlobalManager.h"
#include "core/utils/GameClock.h"

using Manager::GlobalManager;

namespace Ui {

void Countdown::Start(float seconds, const Show& show, Engine::Callback done) {
    Stop();
    isRunning = true;
    secondsLeft = std::max(seconds, 0.0f);
    GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(
        *this, [this, show, done = std::move(done)] { Tick(show, done); });
    if (show) show(secondsLeft);
}

void Countdown::StartToMidnight(const Show& show, Engine::Callback done) {
    Stop();
    isRunning = true;
    // The starting date is kept, and any other date ends the countdown, even an earlier one.
    const Engine::DateTime day = Utils::GameClock::Now().Date();
    GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(
        *this, [this, day, show, done = std::move(done)] { TickToMidnight(day, show, done); });
    if (show) show(Utils::GameClock::SecondsToMidnight());
}

void Countdown::Stop() {
    if (const auto global = GlobalManager::Instance()) global->timeUpdateActionPerRealSec.Remove(*this);
    isRunning = false;
    secondsLeft = 0;
}

void Countdown::Tick(const Show& show, const Engine::Callback& done) {
    // From 2.5 the ticks give 1.5, 0.5 and -0.5. The third ends it, and Stop sets the seconds to 0
    // before they are shown.
    const bool isOver = --secondsLeft <= 0;
    if (isOver) Stop();
    if (show) show(secondsLeft);
    if (isOver && done) done();
}

void Countdown::TickToMidnight(Engine::DateTime day, const Show& show, const Engine::Callback& done) {
    const bool isOver = Utils::GameClock::Now().Date() != day;
    if (isOver) Stop();
    // After the change of date the clock would already count to the next midnight, so 0 is shown
    // instead.
    if (show) show(isOver ? 0 : Utils::GameClock::SecondsToMidnight());
    if (isOver && done) done();
}

}  // namespace Ui
