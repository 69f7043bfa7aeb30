/*
 * Opens and closes a dialog with an animation and reports when each has ended. isOpen changes at
 * the call, isAtRest when the opening ends, and isShown stays true until the closing ends.
 * Standard dialogs and pages build a new motion each way, while a list panel keeps one and rewinds
 * it. RefreshCount tells the home menu whether the dialog is in sight.
 */
#include "ui/kit/Dialog.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Ui {

void Dialog::Bind(Binder& bind) {
    bind.Field("kind", kind);
    bind.Field("openType", openType);
    bind.Action("Open", &Dialog::Open);
    bind.Action("Close", &Dialog::Close);
}

void Dialog::OnLoaded() {
    Node& content = GetNode().At("Content");
    // The resting place is saved before an animation can move the content, as each opening is
    // built around it.
    restPosition = content.AnchoredPosition();
    content.Require<CanvasGroup>().alpha = 0;
    if (kind != Kind::ListPanel) GetNode().At<Image>("Bg").color.a = 0;
}

void Dialog::Open(Callback onOpened) {
    // Opening an open dialog does nothing, and its callback is dropped; WhenOpened is the way to
    // add one.
    if (isOpen) return;
    isOpen = true;
    openCallback = std::move(onOpened);
    GetNode().Require<Canvas>().BringToFront();
    SetShielded(false);
    // A list panel keeps its motion, and closes by playing it backwards.
    if (kind != Kind::ListPanel || !motion) BuildOpening();
    MenuManager::PlayForwardDetailAnim(motion);
    SetShown(true);
}

void Dialog::WhenOpened(Callback then) {
    if (!isOpen || !then) return;
    if (isAtRest) return then();
    // The new call is chained behind the waiting ones, so callbacks a, b and c run in that order.
    openCallback = [first = std::move(openCallback), then = std::move(then)] {
        if (first) first();
        then();
    };
}

void Dialog::Close(Callback onClosed) {
    if (!isOpen) return;
    isOpen = false;
    isAtRest = false;
    // A dialog closed halfway through its opening never reports that it opened.
    openCallback = {};
    if (onClosed) closeCallbacks.push_back(std::move(onClosed));
    SetShielded(true);
    if (kind == Kind::ListPanel) return motion.PlayBackwards();

    motion.Kill();
    // The dialog stays shown, and counted by the home menu, until this motion ends.
    motion = Tweens::Sequence(*this).RealTime().OnComplete([this] { FinishClosing(); });
    MenuManager::PlayBackwardsDetailAnim(GetNode(), motion);
}

void Dialog::BuildOpening() {
    motion.Kill();
    motion = Tweens::Sequence(*this).RealTime().Paused().OnComplete([this] {
        isAtRest = true;
        // The callback is taken out before it runs, so it can't be called again by a later
        // opening.
        if (const Callback call = std::exchange(openCallback, {})) call();
    });
    switch (kind) {
        case Kind::Standard:
            return MenuManager::OpenDetailAnim(GetNode(), motion, restPosition);
        case Kind::Page:
            return MenuManager::OpenFullScreenAnim(GetNode(), motion, restPosition);
        case Kind::ListPanel:
            // Kept alive, the finished motion can still be played backwards, and reaching its
            // start ends the closing.
            motion.KeepAlive().OnRewind([this] { FinishClosing(); });
            return MenuManager::OpenListAnim(GetNode(), motion, restPosition);
    }
}

void Dialog::FinishClosing() {
    // The list is emptied first, so a callback that reopens and closes the dialog adds to a fresh
    // one.
    const std::vector<Callback> calls = std::exchange(closeCallbacks, {});
    SetShown(false);
    for (const Callback& call : calls) Guarded(call);
}

void Dialog::SetShown(bool shown) {
    isShown = shown;
    if (openType == OpenDetailType::EnableCanvas) GetNode().Require<Canvas>().SetEnabled(shown);
    // With EnableCanvas the node is activated on showing but not deactivated on hiding; its canvas
    // alone is switched off.
    if (openType == OpenDetailType::ActiveCanvas || shown) GetNode().SetActive(shown);
    RefreshCount();
}

void Dialog::SetShielded(bool isShielded) {
    // The group also reaches what has a canvas of its own, and so lies above the shield.
    GetNode().At<CanvasGroup>("Content").takesTouches = !isShielded;
    if (!shield) shield = Instantiate(Templates::Get("Ui/Shield"), GetNode());
    shield->SetActive(isShielded);
    // As the last sibling the shield lies over the content.
    shield->SetAsLastSibling();
}

void Dialog::RefreshCount() {
    // One that goes out of sight with its parent, or is destroyed, must not keep the home menu locked.
    const bool counts = isShown && IsActive();
    // The menu hears of changes only, so each true is followed by one false before the next.
    if (std::exchange(isCounted, counts) == counts) return;
    if (const auto menu = MenuManager::Instance()) menu->HandleHomeMenu(counts);
}

}  // namespace Ui
