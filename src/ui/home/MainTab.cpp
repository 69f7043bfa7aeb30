/*
 * Turns toggle changes into one selected tab. SwitchTab deselects the former tab before selecting
 * the new one, and SetSelected does both jobs: it moves the icon, switches the page and runs the
 * tab's callback.
 */
#include "ui/home/MainTab.h"

#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Toggle.h"
#include "ui/home/TabCallback.h"

using namespace Engine;

namespace MainTab {
namespace {

constexpr float kRaisedIconY = 70;
constexpr float kIconTime = 0.1f;

}  // namespace

void MainTab::Bind(Binder& bind) {
    bind.Field("tabParent", tabParent);
    bind.Field("pageList", pageList);
}

void MainTab::OnStart() {
    // The last child is the bar's trim.
    for (int index = 0; index < tabParent->ChildCount() - 1; ++index) {
        tabParent->Child(index).Require<Toggle>().onValueChanged.Add(
            *this, [this, index](bool isOn) { SwitchTab(isOn, index); });
    }
    // A child named Main is opened first, or the leftmost tab if there is none. The listeners are
    // already attached.
    Node* main = tabParent->Find("Main");
    (main ? *main : tabParent->Child(0)).Require<Toggle>().SetOn(true);
}

void MainTab::SwitchTab(bool isOn, int index) {
    // The toggle going off is ignored, since the one going on handles both tabs.
    if (!isOn || index == current) return;
    if (current >= 0) SetSelected(current, false);
    current = index;
    SetSelected(index, true);
    Audio::Play(Audio::AudioType::Click);
}

void MainTab::SetSelected(int index, bool isSelected) {
    Node& tab = tabParent->Child(index);
    Tweens::MoveY(tab.At("Content/Icon"), isSelected ? kRaisedIconY : 0, kIconTime);
    tab.At("Content/Table").SetActive(isSelected);
    // A tab may lack a page: the list may be shorter or hold an empty entry.
    if (index < std::ssize(pageList) && pageList[index]) pageList[index]->SetActive(isSelected);
    const TabCallback& actions = tab.Require<TabCallback>();
    // The callback is copied, so it can replace the tab's callbacks while it runs.
    if (const Callback action = isSelected ? actions.OnPlayCallback() : actions.OnBackCallback())
        Guarded(action);
}

}  // namespace MainTab
