#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Ui {
class Progress;
}

namespace Factory::Building {

// Times one job of a building with a pooled progress bar. A change of map drops the job.
class WorkTimer : public Engine::Object {
public:
    WorkTimer();

    void Start(Engine::Vec2 worldPosition, float gameSeconds, Engine::Callback whenDone);
    void Stop();

private:
    // Only while it runs: a full bar is back in the pool, and may be another's.
    Engine::Ref<Ui::Progress> progress;
};

}  // namespace Factory::Building
