/*
 * Fills the team slots and keeps them in step with the collection. ShowTeam deals the members out
 * by index, UpdateInfo swaps the soldier with its pedestal and model, and RefreshInfo redraws just
 * the level and the fragments when an event names the soldier shown. The two info pointers are set
 * and cleared together, so testing baseInfo covers both.
 */
#include "soldiers/cards/SoldierBattleCard.h"

#include "core/BaseAction.h"
#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr Vec2 kModelPosition{0, 63};
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

void SoldierBattleCard::Bind(Binder& bind) {
    bind.Field("info", info);
    bind.Field("vacancy", vacancy);
    bind.Field("cardBg", cardBg);
    bind.Field("headBg", headBg);
    bind.Field("levelText", levelText);
    bind.Field("arrowImg", fragments.arrow);
    bind.Field("fragmentIcon", fragments.icon);
    bind.Field("fragmentText", fragments.text);
    bind.Field("isMain", isMain);
    bind.Field("modelScale", modelScale);
}

// A slot is filled long before its page is first shown, and has to follow the collection from then on.
void SoldierBattleCard::OnLoaded() {
    GetNode().Require<Button>().onClick.Add(*this, [this] { OpenControl(); });
    // The handler looks at baseInfo when the event arrives, so it needs no new registration when
    // the slot changes its soldier, and an empty slot ignores the event.
    const auto refresh = [this](SoldierType type) {
        if (baseInfo && baseInfo->type == type) RefreshInfo();
    };
    BaseAction::OnSoldierCardFragmentState.Add(*this, refresh);
    BaseAction::OnSoldierCardState.Add(*this, refresh);
}

void SoldierBattleCard::ShowTeam(Node& slots) {
    const std::vector<SoldierType>& team = SoldierManager::Instance()->TeamArray();
    // With 5 slots and 3 members, slots 0 to 2 get a soldier and slots 3 and 4 are emptied.
    // Members beyond the last slot aren't shown.
    for (int i = 0; i < slots.ChildCount(); ++i)
        slots.Child(i).Require<SoldierBattleCard>().UpdateInfo(i < std::ssize(team) ? team[i]
                                                                                    : SoldierType::Normal);
}

void SoldierBattleCard::UpdateInfo(SoldierType type) {
    // A slot whose member hasn't changed keeps its model, so redrawing the whole team doesn't
    // restart it. Its numbers are kept current by the events.
    if (baseInfo && baseInfo->type == type) return;
    SoldierManager& manager = *SoldierManager::Instance();
    // A null record is what marks the slot as vacant in everything that follows.
    baseInfo = manager.GetSoldierBaseData(type);
    // Entries keep their addresses in the collection, so the pointer can be held, and later
    // changes are read through it.
    upgradeInfo = baseInfo ? &manager.GetSoldierUpgradeData(type) : nullptr;
    info->SetActive(baseInfo != nullptr);
    vacancy->SetActive(baseInfo == nullptr);
    cardBg->sprite =
        baseInfo ? manager.GetElementBaseImage(baseInfo->elementalForce) : manager.ElementNormalBgSprites;
    if (!baseInfo) return soldierModel.Clear();
    RefreshInfo();
    soldierModel.Show(*baseInfo, *headBg, kModelPosition, modelScale);
}

void SoldierBattleCard::RefreshInfo() {
    levelText->SetParameter("value", upgradeInfo->level);
    fragments.Show(*upgradeInfo);
}

void SoldierBattleCard::OpenControl() {
    // A second tap must not take the shrunken slot for its resting size.
    Tweens::Kill(GetNode());
    GetNode().SetScale(1);
    // Two yoyo loops make one shrink to 0.9 and one return, 0.1 seconds each.
    Tweens::Scale(GetNode(), kPressedScale, kPressSeconds).Loops(2, LoopType::Yoyo).RealTime();

    SoldierManager& manager = *SoldierManager::Instance();
    // The detail needs both pointers, so a vacant slot falls through to the list, as does a slot
    // of the home screen.
    if (baseInfo && !isMain)
        return manager.OpenSoldierDetail(*baseInfo, *upgradeInfo, manager.GetSoldierCard(baseInfo->type));
    Audio::Play(Audio::AudioType::Click);
    manager.OpenList();
}

}  // namespace Soldier
