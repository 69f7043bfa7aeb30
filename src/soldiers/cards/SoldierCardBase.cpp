/*
 * Draws a card from two pointers, the catalogue record and the collection entry, which Init sets
 * and NormalInfo clears together. Init draws what depends on the soldier alone and leaves level,
 * fragments and lock to RefreshInfo, which the collection's events run again for the soldier
 * shown. A card in a team slot also holds a model, and IsInTeam decides whether that or the head
 * is visible.
 */
#include "soldiers/cards/SoldierCardBase.h"

#include "core/BaseAction.h"
#include "core/Config.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"
#include "soldiers/screens/SoldierScreens.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f};
constexpr Vec2 kModelPosition{0, 42};
constexpr Vec2 kModelScale{48, 48};
constexpr float kFlightDelay = 0.03f;

}  // namespace

void SoldierCardBase::Bind(Binder& bind) {
    bind.Field("cardBg", cardBg);
    bind.Field("elementIcon", elementIcon);
    bind.Field("info", info);
    bind.Field("headBg", headBg);
    bind.Field("head", head);
    bind.Field("rareIcon", rareIcon);
    bind.Field("levelText", levelText);
    bind.Field("arrowImg", fragments.arrow);
    bind.Field("fragmentIcon", fragments.icon);
    bind.Field("fragmentSlider", fragments.fill);
    bind.Field("fragmentText", fragments.text);
    bind.Field("selected", selected);
    bind.Field("lockImg", lockImg);
    bind.Field("isBattle", isBattle);
}

void SoldierCardBase::OnLoaded() {
    // A change of fragments redraws the gauge alone, while OnSoldierCardState also redraws the
    // level and the lock.
    BaseAction::OnSoldierCardFragmentState.Add(*this, [this](SoldierType type) {
        if (Shows(type)) RefreshFragmentInfo();
    });
    BaseAction::OnSoldierCardState.Add(*this, [this](SoldierType type) {
        if (Shows(type)) RefreshInfo();
    });
}

void SoldierCardBase::Init(const SoldierBaseInfo& soldier, SoldierUpgradeInfo& entry) {
    // Records are compared by address. A different soldier drops the old model here, so that the
    // check for an existing model further down lets the new one be made; the same soldier keeps
    // its model.
    if (baseInfo != &soldier) soldierModel.Clear();
    baseInfo = &soldier;
    upgradeInfo = &entry;

    const SoldierManager& manager = *SoldierManager::Instance();
    info->SetActive(true);
    elementIcon->GetNode().SetActive(true);
    rareIcon->GetNode().SetActive(true);
    head->sprite = soldier.GetHead();
    cardBg->sprite = manager.GetCardBgImage(soldier.rareType);
    elementIcon->sprite = manager.GetElementImage(soldier.elementalForce);
    rareIcon->sprite = manager.GetRareImage(soldier.rareType);
    // The size comes from the picture, so this has to follow the change of sprite.
    rareIcon->SetNativeSize();
    RefreshInfo();

    if (!isBattle || soldierModel.Get()) return;
    soldierModel.Show(soldier, *headBg, kModelPosition, kModelScale);
    RefreshHeadState();
}

void SoldierCardBase::UpdateInfo(SoldierType type) {
    // Normal is caught before the look-up below, whose result is dereferenced without a test.
    if (type == SoldierType::Normal) return NormalInfo();
    if (Shows(type)) return;
    // Set before Init, which reads it at its end to show the model in place of the head.
    if (isBattle) IsInTeam = true;
    SoldierManager& manager = *SoldierManager::Instance();
    Init(*manager.GetSoldierBaseData(type), manager.GetSoldierUpgradeData(type));
}

void SoldierCardBase::NormalInfo() {
    // With no record Shows is false for every type, so events pass an empty card by.
    baseInfo = nullptr;
    upgradeInfo = nullptr;
    IsInTeam = false;
    info->SetActive(false);
    elementIcon->GetNode().SetActive(false);
    rareIcon->GetNode().SetActive(false);
    cardBg->sprite = SoldierManager::Instance()->NormalHeadBg;
    levelText->SetParameter("value", 0);
    // Leaves the text at 0/0 with the icon and without the arrow.
    fragments.ShowEmpty();
    soldierModel.Clear();
}

void SoldierCardBase::PlayAnim(Vec2 pos) {
    // The card is made transparent and not inactive, so it keeps its place, which is where the
    // flight ends.
    GetNode().Require<CanvasGroup>().alpha = 0;
    // Position and soldier are read when the delay is over, so a move made in the meantime still
    // counts. The card must still show a soldier by then.
    AfterReal(kFlightDelay, [this, pos] {
        SoldierManager::Instance()->Screens().roster.MoveTempSoldierCard(
            pos, GetNode().Position(), *baseInfo, *upgradeInfo, [this] {
                GetNode().Require<CanvasGroup>().alpha = 1;
                if (isBattle) RefreshHeadState();
            });
    });
}

void SoldierCardBase::JudgeLock() {
    // An unowned soldier gets both signs, a head at half brightness and the lock, and both go once
    // it is owned.
    head->color = upgradeInfo->IsOwned() ? kWhite : kLockedTint;
    lockImg->SetActive(!upgradeInfo->IsOwned());
}

bool SoldierCardBase::Shows(SoldierType type) const { return baseInfo && baseInfo->type == type; }

bool SoldierCardBase::CanLevelUp() const {
    return SoldierBaseInfo::IsCanLevelUp(upgradeInfo->fragmentCount, upgradeInfo->level);
}

void SoldierCardBase::RefreshInfo() {
    levelText->SetParameter("value", upgradeInfo->level);
    RefreshFragmentInfo();
    JudgeLock();
}

void SoldierCardBase::RefreshFragmentInfo() {
    fragments.fill->color = Config::RareColor(baseInfo->rareType);
    fragments.Show(*upgradeInfo);
    // One that is ready to be unlocked shouldn't have to be searched for.
    if (CanLevelUp() && !isBattle && !upgradeInfo->IsOwned()) GetNode().SetSiblingIndex(0);
}

void SoldierCardBase::RefreshHeadState() {
    // Head and model follow the same flag in opposite ways, so one replaces the other. A card
    // without a model just switches its head.
    head->GetNode().SetActive(!IsInTeam);
    if (Node* model = soldierModel.Get()) model->SetActive(IsInTeam);
}

}  // namespace Soldier
