#include "ui/kit/Countdown.h"

#include "core/flow/GlobalManager.h"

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

void Countdown::Stop() {
    if (const auto global = GlobalManager::Instance()) global->timeUpdateActionPerRealSec.Remove(*this);
    isRunning = false;
    secondsLeft = 0;
}

void Countdown::Tick(const Show& show, const Engine::Callback& done) {
    const bool isOver = --secondsLeft <= 0;
    if (isOver) Stop();
    if (show) show(secondsLeft);
    if (isOver && done) done();
}

}  // namespace Ui
