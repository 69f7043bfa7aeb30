/*
 * Takes a new player through the opening steps as dialogues, with pauses in real time between
 * them. `OnStart` shows the welcome, whose closing leads to the settings step; the other steps
 * start when they are called for. `doneGuide` records the ids already used, so a repeated call
 * shows nothing.
 */
#include "ui/story/NoviceGuide.h"

#include "core/ResourceManager.h"
#include "engine/motion/Tweens.h"
#include "puzzle/flow/GameManager.h"
#include "ui/settings/SettingManager.h"
#include "ui/story/DialogueManager.h"

using namespace Engine;
using Dialogue::DialogueManager;

namespace Guide {
namespace {

constexpr float kPauseBetweenSteps = 0.4f;
constexpr float kHandReach = 150;
constexpr float kSwingSeconds = 1;
constexpr int kSwings = 2;

}  // namespace

void NoviceGuide::OnStart() {
    // A `Ref`, since the guide may be gone by the time the dialogue closes.
    DialogueManager::Instance()->ShowDialoguePanel("First", [guide = Ref(this)] {
        if (guide) guide->AfterReal(kPauseBetweenSteps, [guide] { guide->ShowSettings(); });
    });
}

void NoviceGuide::ShowSettings() {
    // The line waits for the dialog to come to rest, so that it can keep clear of the controls it speaks of.
    const auto settings = Setting::SettingManager::Instance();
    settings->OpenDetailThen([guide = Ref(this), settings] {
        if (guide && settings && guide->doneGuide.insert("Setting").second)
            DialogueManager::Instance()->ShowDialoguePanel("Setting", {}, settings->SteeringControls());
    });
}

void NoviceGuide::ShowGuide(const std::string& id) {
    if (doneGuide.insert(id).second) DialogueManager::Instance()->ShowDialoguePanel(id);
}

void NoviceGuide::ShowHandleGuide() {
    // Recorded before the pause, so a second call within those 0.4 seconds does not queue the
    // dialogue again.
    if (!doneGuide.insert("Handle").second) return;
    AfterReal(kPauseBetweenSteps, [this] {
        DialogueManager::Instance()->ShowDialoguePanel("Handle", [guide = Ref(this)] {
            if (guide) guide->SwingHand();
        });
    });
}

void NoviceGuide::SwingHand() {
    Node& hand = Instantiate(*Manager::ResourceManager::GetUiItem("HandTip"),
                             *Zumblo::GameManager::Instance()->GamePanel);
    hand.SetAnchoredPosition({-kHandReach, 0});
    // Two loops of a second each way make 4 seconds, after which the hand is destroyed.
    Tweens::Sequence(hand)
        .Append(Tweens::MoveX(hand, kHandReach, kSwingSeconds))
        .Append(Tweens::MoveX(hand, -kHandReach, kSwingSeconds))
        .Loops(kSwings)
        .RealTime()
        .OnComplete([&hand] { hand.Destroy(); });
}

}  // namespace Guide
