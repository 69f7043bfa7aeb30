/*
 * Shows one soldier in a dialog and passes its level-up and team moves on to SoldierManager. Open
 * keeps pointers to the soldier and its upgrade entry, and Refresh redraws values, skills and
 * buttons from them, so a level-up needs just another Refresh. isFromRoster decides which parts
 * are left out. Both pointers are null until the first Open, and nothing may refresh before it.
 */
#include "soldiers/screens/SoldierDetail.h"

#include "base/team/SoldierList.h"
#include "core/BaseAction.h"
#include "core/Config.h"
#include "core/audio/Audio.h"
#include "core/utils/NumberFormat.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/draw/DrawReward.h"
#include "soldiers/screens/CardSelection.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr int kPreviewLevel = 30;
constexpr Vec2 kModelPosition{0, 42};
constexpr Vec2 kModelScale{48, 48};
constexpr float kCelebrationSeconds = 0.6f;
constexpr float kCelebrationScale = 1.3f;

}  // namespace

void SoldierDetail::Bind(Binder& bind) {
    bind.Field("soldierDetail", soldierDetail);
    bind.Field("nameText", nameText);
    bind.Field("cardBg", cardBg);
    bind.Field("headBg", headBg);
    bind.Field("levelUpFlash", levelUpFlash);
    bind.Field("levelText", levelText);
    bind.Field("rareImage", rareImage);
    bind.Field("elementImage", elementImage);
    bind.Field("attackText", attackText);
    bind.Field("attackUpText", attackUpText);
    bind.Field("speedText", speedText);
    bind.Field("speedUpText", speedUpText);
    bind.Field("fragmentText", fragments.text);
    bind.Field("fragmentSlider", fragments.fill);
    bind.Field("fragmentIcon", fragments.icon);
    bind.Field("fragmentArrow", fragments.arrow);
    bind.Field("describeText", describeText);
    bind.Field("upgradeBtn", upgradeBtn.background);
    bind.Field("upgradeText", upgradeBtn.price);
    bind.Field("upgradeTipText", upgradeBtn.caption);
    bind.Field("tipText", upgradeBtn.missing);
    bind.Field("bottomBtn", bottomBtn);
    bind.Field("joinBtn", joinBtn);
    bind.Field("quitBtn", quitBtn);
    bind.Field("toStoreWindow", toStoreWindow);
    skills.Bind(bind);
}

void SoldierDetail::Start() {
    skills.Start();
    // Dimmed, they say why the team can't take the soldier or let it go.
    const auto join = [this] {
        // openBaseInfo is read at the tap, so this one handler serves whichever soldier is open. A
        // refused move leaves the dialog open.
        if (SoldierManager::Instance()->TryJoinTeam(openBaseInfo->type)) Close();
    };
    const auto quit = [this] {
        if (SoldierManager::Instance()->TryQuitTeam(openBaseInfo->type)) Close();
    };
    joinBtn->onClick.Add(*this, join);
    joinBtn->onRefused.Add(*this, join);
    quitBtn->onClick.Add(*this, quit);
    quitBtn->onRefused.Add(*this, quit);
    toStoreWindow->onClick.Add(*this, [this] {
        Close();
        Store::Draw::DrawReward::Instance()->OpenList();
    });
    BaseAction::OnRefreshCoinState.Add(*this, [this] {
        // Coins change while the dialog is closed too, even before its first Open, when
        // openUpgradeInfo is still null. The IsOpen test keeps that pointer from being followed.
        if (IsOpen()) upgradeBtn.Show(*openUpgradeInfo);
    });
}

bool SoldierDetail::IsOpen() const { return soldierDetail->IsOpen(); }

void SoldierDetail::Open(const SoldierBaseInfo& soldier, SoldierUpgradeInfo& entry, bool fromRoster) {
    // These are pointers, not copies: the caller's soldier and entry must stay in place as long as
    // the dialog uses them.
    openBaseInfo = &soldier;
    openUpgradeInfo = &entry;
    isFromRoster = fromRoster;
    soldierDetail->Open();
    selection.Clear();
    toStoreWindow->GetNode().SetActive(isFromRoster);
    Refresh();
    // The model is set here and not in Refresh, so a level-up leaves it as it is.
    model.Show(soldier, *headBg, kModelPosition, kModelScale);
}

void SoldierDetail::OpenPreview(const SoldierBaseInfo& soldier) {
    // The entry is a member because Open keeps its address; a local one would be gone once this
    // method returned. Each preview overwrites the last.
    previewInfo = {soldier.type, kPreviewLevel, 0};
    Open(soldier, previewInfo, false);
}

void SoldierDetail::Close() { soldierDetail->Close(); }

void SoldierDetail::UpgradeSoldier() {
    // The redraw waits for the manager's callback. Refresh comes first, so that the celebration
    // plays over the new level and values.
    SoldierManager::Instance()->TryLevelUp(*openUpgradeInfo, [this] {
        Refresh();
        Celebrate();
    });
}

void SoldierDetail::Refresh() {
    RefreshDetailInfo();
    upgradeBtn.Show(*openUpgradeInfo);
    // The level decides which skills are locked, so a level-up can open one here.
    skills.Show(*openBaseInfo, openUpgradeInfo->level);
    RefreshTeamButtons();
}

void SoldierDetail::RefreshDetailInfo() {
    const SoldierManager& manager = *SoldierManager::Instance();
    const SoldierBaseInfo& soldier = *openBaseInfo;
    const int level = openUpgradeInfo->level;

    nameText->SetText(EnumName(soldier.type));
    describeText->SetTerm("soldier/describe/" + EnumName(soldier.type));
    cardBg->sprite = manager.GetCardBgImage(soldier.rareType);
    rareImage->sprite = manager.GetRareImage(soldier.rareType);
    // The size is taken from the sprite, so this must follow the line that sets it.
    rareImage->SetNativeSize();
    elementImage->sprite = manager.GetElementImage(soldier.elementalForce);
    levelText->SetParameter("value", level);

    const std::string training =
        isFromRoster ? Factory::Soldier::SoldierList::Instance()->TrainingBonusText(soldier.type) : "";
    // The label shows the maximum health at this level, with the training text joined on: 120 and
    // a text of "+5" would read "120+5".
    attackText->SetText(std::to_string(soldier.NowMaxHealth(level)) + training);
    attackUpText->SetText("(+" + Utils::FormatNumber(soldier.healthGrowth) + ")");
    speedText->SetText(Utils::FormatFixed(soldier.NowMaxSpeed(level), 2));
    speedUpText->SetText("(+" + Utils::FormatPercent(soldier.speedGrowth) + ")");
    // The growth labels are hidden by a scale of 0 and their nodes stay active. Celebrate must
    // therefore not scale them, or they would appear outside the roster.
    for (Label* growth : {attackUpText, speedUpText}) growth->GetNode().SetScale(isFromRoster ? 1 : 0);

    fragments.fill->color = Config::RareColor(soldier.rareType);
    fragments.Show(*openUpgradeInfo);
}

void SoldierDetail::RefreshTeamButtons() {
    const bool isOwned = openUpgradeInfo->IsOwned();
    const SoldierManager& manager = *SoldierManager::Instance();
    const bool isMember = manager.IsInTeam(openBaseInfo->type);
    bottomBtn->SetActive(isFromRoster && isOwned);
    // Exactly one of the two buttons is active, depending on membership. Whether it is dimmed is a
    // separate question for the manager.
    joinBtn->GetNode().SetActive(!isMember);
    joinBtn->interactable = manager.CanJoinTeam();
    quitBtn->GetNode().SetActive(isMember);
    quitBtn->interactable = manager.CanQuitTeam();
}

void SoldierDetail::Celebrate() {
    Audio::Play(Audio::AudioType::LevelUp);
    // A fade left from a level-up moments ago would go on lowering the alpha, so it is stopped
    // before the flash is set to full.
    Tweens::Kill(*levelUpFlash);
    levelUpFlash->color.a = 1;
    Tweens::Fade(*levelUpFlash, 0, kCelebrationSeconds).Ease(Ease::InQuad).RealTime();
    for (Node* node : {headBg.Get(), &levelText->GetNode(), &attackText->GetNode()}) {
        // The same holds for the scale: without the kill, two tweens would pull at one node. Each
        // node jumps to 1.3 and bounces back to 1 in 0.6 seconds.
        Tweens::Kill(*node);
        node->SetScale(kCelebrationScale);
        Tweens::Scale(*node, 1, kCelebrationSeconds).Ease(Ease::OutBounce).RealTime();
    }
}

}  // namespace Soldier
