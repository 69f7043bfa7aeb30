/*
 * Runs a job by spawning a progress bar and giving it a callback for the end, while Stop or a
 * change of map ends it early.
 */
#include "base/buildings/WorkTimer.h"

#include "base/soldiers/Spawning.h"
#include "core/BaseAction.h"
#include "engine/scene/Node.h"
#include "ui/widgets/Progress.h"

using namespace Engine;

namespace Factory::Building {

WorkTimer::WorkTimer() {
    BaseAction::OnGotoNextMap.Add(*this, [this] { Stop(); });
}

void WorkTimer::Start(Vec2 worldPosition, float gameSeconds, Callback whenDone) {
    progress = SpawnWorldItem("Progress", worldPosition).Require<Ui::Progress>();
    progress->SetProgress(gameSeconds, [this, whenDone = std::move(whenDone)] {
        // Cleared before whenDone runs, so that a callback which starts the next job keeps its new
        // bar.
        progress = nullptr;
        whenDone();
    });
}

void WorkTimer::Stop() {
    if (progress) progress->StopProgress();
    progress = nullptr;
}

}  // namespace Factory::Building
