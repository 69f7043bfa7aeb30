#include "ui/widgets/Progress.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"

using namespace Engine;

namespace Ui {

void Progress::Bind(Binder& bind) { bind.Field("progress", progress); }

void Progress::SetProgress(float time, Callback callback) {
    if (callback) finishCallback = std::move(callback);
    progress->fillAmount = 0;
    Tweens::Kill(*progress);
    Tweens::Fill(*progress, 1, time).OnComplete([this] {
        GetNode().SetActive(false);
        // A copy, since the callback may take this bar from the pool again and give it another.
        if (const Callback call = finishCallback) call();
    });
}

float Progress::GetProgress() const { return progress->fillAmount; }

void Progress::StopProgress() {
    Tweens::Kill(*progress);
    GetNode().SetActive(false);
}

}  // namespace Ui
