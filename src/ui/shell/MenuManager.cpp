/*
 * Carries requests from the screens to the toasts, the tabs and the transition, and keeps the
 * count of open dialogs that decides whether prohibitHandle is enabled. The transition overlay is
 * made on first use and then kept, while the other nodes come from Bind.
 */
#include "ui/shell/MenuManager.h"

#include "core/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchReceiver.h"
#include "ui/shell/TransitionsManager.h"

using namespace Engine;

namespace Ui {

void MenuManager::Bind(Binder& bind) {
    bind.Field("MainCanvas", MainCanvas);
    bind.Field("WorldCanvas", WorldCanvas);
    bind.Field("AssetAnimParent", AssetAnimParent);
    bind.Field("mainTab", mainTab);
    bind.Field("prohibitHandle", prohibitHandle);
    bind.Action("PlayClickSound", &MenuManager::PlayClickSound);
}

void MenuManager::OpenProhibitTip(ProhibitTipType type, bool isSound, const std::string& content) {
    if (isSound) Audio::Play(Audio::AudioType::Tip);
    toasts.Show(type, content, *AssetAnimParent);
}

void MenuManager::SwitchMainTab(MainTabType index) {
    const int place = static_cast<int>(index);
    // A tab without a child in mainTab is ignored. Otherwise its toggle is turned on, so whatever
    // listens to the toggle does the actual switch.
    if (place < mainTab->ChildCount()) mainTab->Child(place).Require<Toggle>().SetOn(true);
}

void MenuManager::OpenTransitionsAnim(Callback callback, Callback doneCallback) {
    if (!transitionsManager) {
        Node& overlay = Instantiate(Templates::Get("Ui/TransitionsCanvas"), GetNode());
        transitionsManager = overlay.Require<Manager::TransitionsManager>();
    }
    transitionsManager->OpenTransitions(std::move(callback), std::move(doneCallback));
}

// Before the first transition there is no overlay, which counts as not playing.
bool MenuManager::IsInTransition() const { return transitionsManager && transitionsManager->IsPlaying(); }

void MenuManager::PlayClickSound() { Audio::Play(Audio::AudioType::Click); }

void MenuManager::HandleHomeMenu(bool isHide) {
    // The floor of 0 keeps a surplus close from being owed: after one, the count is 0 and not -1,
    // so the next opening still gives 1 and disables the handle.
    openDetailCount = std::max(0, openDetailCount + (isHide ? 1 : -1));
    // The last dialogs close as the scene is taken down.
    if (prohibitHandle) prohibitHandle->SetEnabled(openDetailCount == 0);
}

}  // namespace Ui
