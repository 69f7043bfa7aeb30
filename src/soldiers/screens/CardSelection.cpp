/*
 * Moves one shared button panel into whichever roster card is selected, and collapses that card
 * once the list is scrolled. Start has to come first, since selecting and clearing both use the
 * scroll view. The buttons act on SelectedCard, and scrollDistance is the position against which
 * scrolling is measured.
 */
#include "soldiers/screens/CardSelection.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/cards/SoldierCard.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr Vec2 kPanelPosition{0, -35};
constexpr float kCollapsingScroll = 0.01f;
constexpr float kRevealSeconds = 0.2f;

}  // namespace

void CardSelection::Bind(Binder& bind) {
    bind.Field("fastDetail", fastDetail);
    bind.Field("useBtn", useBtn);
    bind.Field("removeBtn", removeBtn);
    bind.Field("levelUpBtn", levelUpBtn);
    bind.Field("infoBtn", infoBtn);
}

void CardSelection::Start(ScrollView& rosterScroll) {
    scroll = rosterScroll;
    scroll->onValueChanged.Add(*this, [this](Vec2 position) { HideSoldierCard(position.y); });

    // A dimmed button's press runs the same operation, which says why it can't be done.
    const auto wire = [this](Button& button, void (SoldierCard::*operation)()) {
        // The card is looked up at the press, so one wiring serves whichever card is selected.
        // With no card selected a press does nothing.
        const auto run = [this, operation] {
            if (SoldierCard* card = SelectedCard) (card->*operation)();
        };
        button.onClick.Add(*this, run);
        button.onRefused.Add(*this, run);
    };
    wire(*useBtn, &SoldierCard::HandleUse);
    wire(*removeBtn, &SoldierCard::HandleRemove);
    wire(*levelUpBtn, &SoldierCard::OpenDetailInfo);
    wire(*infoBtn, &SoldierCard::OpenDetailInfo);
}

void CardSelection::SetSelectedCard(SoldierCard& targetCard) {
    // Selecting the same card again must not collapse it. Clear runs before the new card is
    // stored, since it empties SelectedCard.
    if (SelectedCard != &targetCard) Clear();
    SelectedCard = targetCard;
    scrollDistance = scroll->NormalizedPosition().y;
    fastDetail->SetParent(targetCard.GetNode());
    fastDetail->SetLocalPosition(kPanelPosition);
    fastDetail->SetScale(1);
    RevealButtons();
}

void CardSelection::Clear() {
    // A reveal still running would go on moving the list after its card has collapsed.
    Tweens::Kill(scroll->Content());
    if (SelectedCard) SelectedCard->ShowDetail(false);
    SelectedCard = nullptr;
}

void CardSelection::HideSoldierFastDetail() { fastDetail->SetScale(0); }

void CardSelection::JudgeInTeam(bool isInTeam) {
    const SoldierManager& manager = *SoldierManager::Instance();
    useBtn->GetNode().SetActive(!isInTeam);
    useBtn->interactable = manager.CanJoinTeam();
    removeBtn->GetNode().SetActive(isInTeam);
    removeBtn->interactable = manager.CanQuitTeam();
}

void CardSelection::JudgeLevelUp(bool isLevelUp) {
    levelUpBtn->GetNode().SetActive(isLevelUp);
    infoBtn->GetNode().SetActive(!isLevelUp);
}

void CardSelection::HideSoldierCard(float scrollValue) {
    // From 0.50, a scroll to 0.505 keeps the card and one to 0.52 collapses it.
    if (std::abs(scrollValue - scrollDistance) >= kCollapsingScroll) Clear();
}

// A card in the lowest row would open its buttons out of reach.
void CardSelection::RevealButtons() {
    const Node& viewport = scroll->Viewport();
    // How far the panel reaches below the viewport: a lower edge at -300 and a panel down to -340
    // give 40, and the content moves by that much.
    const float hidden = viewport.LocalRect().min.y - viewport.ToLocal(fastDetail->WorldRect().min).y;
    if (hidden <= 0) return;
    Tweens::MoveY(scroll->Content(), hidden, kRevealSeconds).Relative().RealTime().OnUpdate([this] {
        // Moves the reference along with the tween, or HideSoldierCard would take this scroll for
        // the player's and collapse the card.
        scrollDistance = scroll->NormalizedPosition().y;
    });
}

}  // namespace Soldier
