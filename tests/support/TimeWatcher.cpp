/*
 * Compares two accounts of a pause each frame: whether the time scale is zero, and whether
 * OpenScreens names a screen that should have stopped it. Check notes the real time when they
 * begin to differ, forgets it when they agree again, and writes one lasting fault once the
 * difference outlives kLongestClosing.
 */
#include "support/TimeWatcher.h"

#include <fmt/core.h>

#include "drive/Target.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/talents/TalentManager.h"
#include "ui/kit/Dialog.h"
#include "ui/story/DialogueManager.h"

namespace {

// The result panel fades in 0.2 s and the game leaves a second after the press.
constexpr double kLongestClosing = 1;

}  // namespace

std::string TimeWatcher::OpenScreens() {
    std::string open;
    const auto add = [&](bool isOpen, const char* name) {
        if (isOpen) open += open.empty() ? name : fmt::format(", {}", name);
    };
    const auto story = Dialogue::DialogueManager::Instance();
    add(story && story->IsShowing(), "a dialogue");
    // Another GameManager means another run, so the references into the old one are looked up
    // again. With none, a dialogue is all that can be open.
    if (run != Zumblo::GameManager::Instance()) {
        run = Zumblo::GameManager::Instance();
        if (!run) return open;
        pauseDialog = Drive::GetTarget("GameManager.pauseDetail").Require<Ui::Dialog>();
        settings = Drive::GetTarget("SettingManager.detailContent").Require<Ui::Dialog>();
        revive = Drive::GetTarget("SettlementManager.reviveDetail");
        victory = Drive::GetTarget("SettlementManager.victoryDetail");
        fail = Drive::GetTarget("SettlementManager.failDetail");
    }
    // An inactive run leaves its panels out, whatever state they are in.
    if (!run || !run->GetNode().IsActiveInTree()) return open;
    add(pauseDialog->IsOpen(), "the pause dialog");
    add(settings->IsOpen(), "the settings");
    add(Zumblo::Talent::TalentManager::Instance()->IsOpen(), "the talent picker");
    add(revive->IsActive(), "the revive offer");
    add(victory->IsActive(), "the victory panel");
    add(fail->IsActive(), "the fail panel");
    return open;
}

void TimeWatcher::Check() {
    const double now = Engine::Time::RealNow();
    const std::string open = OpenScreens();
    const bool isStill = Engine::Time::Scale() == 0;
    // Still with a screen open, or running with none, is agreement.
    if (isStill == !open.empty()) {
        disagreeingSince = -1;
        return;
    }
    // A relaunch begins its real time afresh.
    if (disagreeingSince < 0 || disagreeingSince > now) disagreeingSince = now;
    // A difference since 12.0 is let pass at 13.0 and becomes the fault at 13.1. A later one
    // doesn't overwrite the first.
    if (now - disagreeingSince <= kLongestClosing || !fault.empty()) return;
    fault = isStill
                ? fmt::format("from {:.1f} s of real time, time stood still with no pausing screen open",
                              disagreeingSince)
                : fmt::format("from {:.1f} s of real time, time ran with {} open", disagreeingSince, open);
}
