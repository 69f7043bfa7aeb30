#include "soldiers/SoldierManager.h"

#include "core/BaseAction.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr int kPresetCount = 3;

}  // namespace

void SoldierManager::Bind(Binder& bind) {
    bind.Field("itemBgSprites", itemBgSprites);
    bind.Field("rareSprites", rareSprites);
    bind.Field("elementSprites", elementSprites);
    bind.Field("elementBgSprites", elementBgSprites);
    bind.Field("elementShadowSprites", elementShadowSprites);
}

void SoldierManager::OnCreate() {
    Singleton::OnCreate();
    collection.Load();
    teams.Load(kPresetCount);
}

const SoldierBaseInfo* SoldierManager::GetSoldierBaseData(SoldierType soldier) const {
    return Catalogue().GetSoldierBaseData(soldier);
}

const TalentData* SoldierManager::GetTalentInfo(std::string_view id) const {
    return Catalogue().GetTalentInfo(id);
}

const ElementRestraint* SoldierManager::GetElementRestraint(ElementalForce elementalForce) const {
    return Catalogue().GetElementRestraint(elementalForce);
}

const Sprite* SoldierManager::GetCardBgImage(RareType rarity) const {
    return itemBgSprites.at(static_cast<int>(rarity));
}

const Sprite* SoldierManager::GetRareImage(RareType rarity) const {
    return rareSprites.at(static_cast<int>(rarity));
}

const Sprite* SoldierManager::GetElementImage(ElementalForce element) const {
    return elementSprites.at(static_cast<int>(element));
}

const Sprite* SoldierManager::GetElementBaseImage(ElementalForce element) const {
    return elementBgSprites.at(static_cast<int>(element));
}

const Sprite* SoldierManager::GetElementShadowImage(ElementalForce element) const {
    return elementShadowSprites.at(static_cast<int>(element));
}

void SoldierManager::AddSoldierFragment(SoldierType soldierType, int num) {
    collection.AddFragments(soldierType, num);
    BaseAction::SoldierCardFragmentState(soldierType);
}

void SoldierManager::UpgradeSoldier(const SoldierUpgradeInfo& upgradeInfo) {
    collection.Entry(upgradeInfo.type) = upgradeInfo;
    collection.Save();
    if (upgradeInfo.level == 1) collection.MarkFound(upgradeInfo.type);
}

void SoldierManager::JoinTeam(SoldierType type) {
    if (teams.Join(type)) BaseAction::SoldierBattleState(type, true);
}

void SoldierManager::QuitTeam(SoldierType type) {
    if (teams.Quit(type)) BaseAction::SoldierBattleState(type, false);
}

void SoldierManager::SwitchTeam(bool isSwitch, int selectIndex) {
    if (isSwitch) teams.Select(selectIndex);
}

void SoldierManager::UpdateBattleList() {
    battleList.clear();
    for (const SoldierType type : TeamArray().empty() ? std::vector{SoldierType::Rita} : TeamArray())
        battleList.emplace_back(type, GetSoldierBaseData(type)->GetPrefab());
}

}  // namespace Soldier
