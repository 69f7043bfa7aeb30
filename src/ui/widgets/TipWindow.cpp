/*
 * Scales a note up from nothing and lets `OnUpdate` close it on a press once `isCanClose` is set,
 * when the growth is complete. Both animations run in real time and kill the one before.
 */
#include "ui/widgets/TipWindow.h"

#include "engine/motion/Tweens.h"
#include "engine/platform/Input.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Controller {
namespace {

constexpr float kShowTime = 0.3f;
constexpr float kHideTime = 0.2f;

}  // namespace

void TipWindow::Bind(Binder& bind) { bind.Action("ShowTip", &TipWindow::ShowTip); }

void TipWindow::ShowTip() {
    Node& window = GetNode();
    // The press that asks for another tip must not also close it.
    isCanClose = false;
    window.SetActive(true);
    window.SetScale(0);
    // Stops a hide still running, which would otherwise deactivate the window.
    Tweens::Kill(window);
    Tweens::Scale(window, 1, kShowTime).RealTime().OnComplete([this] { isCanClose = true; });
}

void TipWindow::HideTip() {
    isCanClose = false;
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), 0, kHideTime).RealTime().OnComplete([this] { GetNode().SetActive(false); });
}

void TipWindow::OnUpdate() {
    if (isCanClose && Input::AnyPressed()) HideTip();
}

}  // namespace Controller
