/*
 * Expands a roster card on a tap and passes its quick buttons on to the manager. The cards share
 * one CardSelection: an expanding card registers itself there with its level-up and team state,
 * and a collapsing one has it hidden. ShowDetail alone changes the expanded state. Membership
 * comes back through OnSoldierBattleState and is not set by the buttons.
 */
#include "soldiers/cards/SoldierCard.h"

#include "core/BaseAction.h"
#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/screens/SoldierScreens.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr Vec2 kCollapsedSize{205, 290};
constexpr Vec2 kExpandedSize{205, 420};
constexpr float kResizeSeconds = 0.2f;
// Over the cards of the row below.
constexpr int kExpandedOrder = 6;

}  // namespace

void SoldierCard::Bind(Binder& bind) {
    SoldierCardBase::Bind(bind);
    bind.Field("bg", bg);
}

void SoldierCard::OnLoaded() {
    SoldierCardBase::OnLoaded();
    GetNode().Require<Button>().onClick.Add(*this, [this] { OpenControl(); });
    BaseAction::OnSoldierBattleState.Add(*this, [this](SoldierType type, bool isMember) {
        if (Shows(type)) MarkMember(isMember);
    });
}

void SoldierCard::OpenControl() {
    Audio::Play(Audio::AudioType::Click);
    // This test has to come first, because the next one reads the entry, which is null on an empty
    // card.
    if (!BaseInfo()) return SoldierManager::Instance()->OpenList();
    // A card in a team slot and one that isn't owned have no quick buttons to expand for, so they
    // go straight to the detail.
    if (isBattle || !UpgradeInfo()->IsOwned()) return OpenDetailInfo();
    ShowDetail(true);
}

void SoldierCard::ShowDetail(bool isShow) {
    // Stores the new state and stops if it is the old one. Without this, collapsing a card that is
    // already collapsed would hide the shared selection while another card is using it.
    if (std::exchange(isShowBtn, isShow) == isShow) return;
    CardSelection& selection = SoldierManager::Instance()->Screens().selection;
    if (isShow) {
        selection.SetSelectedCard(*this);
        selection.JudgeLevelUp(CanLevelUp());
        selection.JudgeInTeam(IsInTeam);
    } else {
        selection.HideSoldierFastDetail();
    }
    // A tap can come within the 0.2 seconds of the last resize, and two tweens would then pull the
    // size both ways.
    Tweens::Kill(*bg);
    Tweens::Size(*bg, isShow ? kExpandedSize : kCollapsedSize, kResizeSeconds).RealTime();
    // The whole gauge, not just its fill, makes way while the card is expanded.
    fragments.fill->GetNode().Parent()->SetActive(!isShow);
    GetNode().Require<Canvas>().order = isShow ? kExpandedOrder : 0;
}

void SoldierCard::MarkMember(bool isMember) {
    IsInTeam = isMember;
    if (!isBattle) selected->SetActive(isMember);
}

void SoldierCard::HandleUse() {
    // The sound plays only if the manager accepted the soldier.
    if (SoldierManager::Instance()->TryJoinTeam(BaseInfo()->type)) Audio::Play(Audio::AudioType::Join);
    ShowDetail(false);
}

void SoldierCard::HandleRemove() {
    if (SoldierManager::Instance()->TryQuitTeam(BaseInfo()->type)) Audio::Play(Audio::AudioType::Task);
    ShowDetail(false);
}

void SoldierCard::OpenDetailInfo() {
    ShowDetail(false);
    SoldierManager::Instance()->OpenSoldierDetail(*BaseInfo(), *UpgradeInfo(), this);
}

}  // namespace Soldier
