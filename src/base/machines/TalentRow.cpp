/*
 * Draws the talent slots and runs the overlay for a new talent. Show only fills the slots. Unlock
 * fades the overlay in with a lock on it, a click on it runs TurnOver, which reveals the talent,
 * and the button under it runs FlyToSlot, which ends the overlay and opens the slot. These steps
 * share `talents`, whose last entry is the new one, and a single motion.
 */
#include "base/machines/TalentRow.h"

#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

namespace Factory::Building::ElementMachine {
namespace {

constexpr float kSlotTalentSize = 110;
constexpr float kSlotLockSize = 165;
constexpr float kOverlayTalentSize = 160;
constexpr float kOverlayLockSize = 240;
constexpr Vec2 kIconPosition{0, 200};
constexpr float kFadeSeconds = 0.4f;
constexpr float kHalfTurn = 180;
constexpr float kHalfTurnSeconds = 0.5f;
constexpr float kUnfoldSeconds = 0.4f;
constexpr float kFlightSeconds = 0.5f;

void ShowIcon(Node& node, const Sprite* sprite, float size) {
    node.Require<Image>().sprite = sprite;
    node.SetSize({size, size});
}

}  // namespace

void TalentRow::Bind(Binder& bind) {
    bind.Field("talentProgress", talentProgress);
    bind.Field("getTalent", getTalent);
    bind.Field("talentLockIcon", talentLockIcon);
}

void TalentRow::Wire() {
    for (Node* slot : talentProgress->Children()) {
        // Keeps the index and not the talent, so a click finds whatever list was set last. Slots
        // beyond the list are not interactable, which keeps the index in range.
        slot->Require<Button>().onClick.Add(*this, [this, index = slot->SiblingIndex()] {
            ::Soldier::SoldierManager::Instance()->OpenTalentDetail(*talents.at(index));
        });
    }
    getTalent->Require<Button>().onClick.Add(*this, [this] { TurnOver(); });
    getTalent->At<Button>("Unlocked/Btn").onClick.Add(*this, [this] { FlyToSlot(); });
}

void TalentRow::Show(Talents unlocked) {
    talents = std::move(unlocked);
    ShowSlots(talents.size());
}

void TalentRow::ShowSlots(size_t unlockedCount) {
    for (Node* slot : talentProgress->Children()) {
        const size_t index = slot->SiblingIndex();
        const bool isUnlocked = index < unlockedCount;
        ShowIcon(*slot, isUnlocked ? talents[index]->icon : talentLockIcon,
                 isUnlocked ? kSlotTalentSize : kSlotLockSize);
        slot->Require<Button>().interactable = isUnlocked;
    }
}

// A held button can reach the next breakthrough while the overlay is up, so every part is set afresh.
void TalentRow::Unlock(Talents unlocked) {
    talents = std::move(unlocked);
    // With three talents, slots 0 and 1 show theirs and slot 2 stays locked. The list must not be
    // empty, as the unsigned count would wrap around.
    ShowSlots(talents.size() - 1);

    getTalent->SetActive(true);
    getTalent->At("Effect").SetActive(true);
    getTalent->At("Tip").SetActive(true);
    getTalent->At("Icon").SetAnchoredPosition(kIconPosition);
    getTalent->At("Icon").SetScale(1);
    ShowIcon(getTalent->At("Icon/Image"), talentLockIcon, kOverlayLockSize);
    // Folded to no width, for TurnOver to unfold.
    getTalent->At("Unlocked").SetScale({0, 1});
    getTalent->At<Label>("Unlocked/Describe").SetTerm("talent/describe/" + talents.back()->talentId);
    getTalent->Require<Button>().isHeld = true;
    NextMotion().Append(Tweens::Fade(getTalent->Require<CanvasGroup>(), 1, kFadeSeconds)).OnComplete([this] {
        getTalent->Require<Button>().isHeld = false;
    });
}

void TalentRow::TurnOver() {
    Audio::Play(Audio::AudioType::GetReward);
    // Stays set after the turn; the end of the next fade-in in Unlock clears it.
    getTalent->Require<Button>().isHeld = true;
    getTalent->At("Tip").SetActive(false);
    // A finished turn leaves this at 360, so without the reset the next one would have no angle
    // left to cover.
    turn = 0;
    NextMotion()
        .Insert(0, Tweens::Value(*this, turn, kHalfTurn, kHalfTurnSeconds))
        .Insert(kHalfTurnSeconds / 2, Tweens::Value(*this, turn, 2 * kHalfTurn, kHalfTurnSeconds))
        .InsertCallback(
            kHalfTurnSeconds,
            [this] { ShowIcon(getTalent->At("Icon/Image"), talents.back()->icon, kOverlayTalentSize); })
        .Append(Tweens::ScaleX(getTalent->At("Unlocked"), 1, kUnfoldSeconds))
        .OnUpdate([this] {
            // The cosine narrows the flat icon as if it turned: full width at 0 degrees, none at
            // 90, mirrored at 180, and full again at 360.
            getTalent->At("Icon").SetScale({std::cos(turn * kDegreesToRadians), 1});
        });
}

void TalentRow::FlyToSlot() {
    Audio::Play(Audio::AudioType::Click);
    getTalent->At("Effect").SetActive(false);
    getTalent->At("Unlocked").SetScale({0, 1});
    Node& icon = getTalent->At("Icon");
    // The new talent is the last, so the third flies to child 2. There must be a slot for each
    // talent.
    const Node& slot = talentProgress->Child(static_cast<int>(talents.size()) - 1);
    // 110 / 160 = 0.6875, which brings the overlay's talent icon down to the size it has in a
    // slot.
    NextMotion()
        .Append(Tweens::Scale(icon, kSlotTalentSize / kOverlayTalentSize, kFlightSeconds))
        .Join(Tweens::WorldMove(icon, slot.Position(), kFlightSeconds))
        .OnComplete([this] {
            getTalent->SetActive(false);
            // Lets the next Unlock fade in from nothing.
            getTalent->Require<CanvasGroup>().alpha = 0;
            ShowSlots(talents.size());
        });
}

// The overlay's motions all start here, so two of them do not drive the icon at once.
Tween TalentRow::NextMotion() {
    motion.Kill();
    return motion = Tweens::Sequence(*this).RealTime();
}

}  // namespace Factory::Building::ElementMachine
