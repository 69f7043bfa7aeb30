/*
 * Fades a menu in and out, and gathers reports about its entries into one badge. OnCreate lists
 * the entries and subscribes to the reports; OnStart makes their buttons close the menu. SetOpen
 * handles both directions.
 */
#include "ui/home/MoreController.h"

#include "core/BaseAction.h"
#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"

using namespace Engine;

namespace Main {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void MoreController::Bind(Binder& bind) {
    bind.Field("blocker", blocker);
    bind.Field("tipIcon", tipIcon);
    bind.Field("content", content);
    bind.Action("OpenMoreDetail", &MoreController::OpenMoreDetail);
    bind.Action("CloseMoreDetail", &MoreController::CloseMoreDetail);
}

void MoreController::OnCreate() {
    // The list is taken once, and the node's id is the key by which later reports find their
    // entry.
    for (Node* entry : content->Children()) contentList.push_back({entry->Id(), entry});
    BaseAction::OnMoreState.Add(*this, [this](int id, bool isTip) { MoreState(id, isTip); });
}

void MoreController::OnStart() {
    for (Node* entry : content->Children()) {
        // Entries without a button are passed over.
        if (Button* button = entry->Get<Button>()) button->onClick.Add(*this, [this] { CloseMoreDetail(); });
    }
}

void MoreController::SetOpen(bool open) {
    // Asking for the state it already has does nothing, so the click sounds once per change.
    if (std::exchange(isOpen, open) == open) return;
    Audio::Play(Audio::AudioType::Click);
    CanvasGroup& group = content->Require<CanvasGroup>();
    // Touches switch at once, not at the end of the fade, so a menu fading out can't be tapped.
    group.takesTouches = open;
    Tweens::Kill(group);
    Tweens::Fade(group, open ? 1 : 0, kFadeTime).RealTime();
    blocker->SetActive(open);
}

void MoreController::MoreState(int id, bool isTip) {
    const auto info = std::ranges::find(contentList, id, &ContentTipInfo::id);
    // Reports go to all listeners, so an id from outside this menu is ignored.
    if (info == contentList.end()) return;
    // An entry that is hidden when its report arrives does not light the badge.
    info->isTip = isTip && info->entry->IsActive();
    CheckNeedTip();
}

bool MoreController::IsTip(const Engine::Node& entry) const {
    const auto info = std::ranges::find(contentList, entry.Id(), &ContentTipInfo::id);
    return info != contentList.end() && info->isTip;
}

void MoreController::CheckNeedTip() {
    tipIcon->SetActive(std::ranges::any_of(contentList, &ContentTipInfo::isTip));
}

}  // namespace Main
