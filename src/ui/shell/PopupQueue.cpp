#include "ui/shell/PopupQueue.h"

#include <algorithm>

#include "engine/scene/Timer.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr float kPause = 0.35f;

}  // namespace

void PopupQueue::Add(Callback opener, int index) {
    const int last = static_cast<int>(dialogList.size());
    dialogList.insert(dialogList.begin() + (index < 0 ? last : std::min(index, last)), std::move(opener));
    OpenDialog();
}

void PopupQueue::Done() {
    isOpenDialog = false;
    if (!dialogList.empty()) Schedule(*this, kPause, TimeKind::Real, [this] { OpenDialog(); });
}

void PopupQueue::OpenDialog() {
    if (isOpenDialog || dialogList.empty()) return;
    // The queue is in order before the opener runs, as that may add a pop-up or be done at once.
    const Callback opener = std::move(dialogList.front());
    dialogList.erase(dialogList.begin());
    isOpenDialog = true;
    if (!Guarded(opener)) isOpenDialog = false;
}

}  // namespace Ui
