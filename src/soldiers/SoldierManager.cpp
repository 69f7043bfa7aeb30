/*
 * Joins the player's soldier collection, the team presets and the screens that show them. A change
 * goes into the collection or the teams first, is then announced through BaseAction where cards
 * need to know, and the screens are brought up to date from the new state. Saved data is loaded in
 * OnCreate, so that OnStart can open the screens on the selected team. The Try methods put a check
 * and a refusal tip before a change, and most of the remaining methods pass a call on to the
 * screen or table that answers it.
 */
#include "soldiers/SoldierManager.h"

#include "core/BaseAction.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "shop/day7/Day7Manager.h"
#include "soldiers/screens/SoldierScreens.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Soldier {

namespace {

void Refuse(ProhibitTipType reason) { Ui::MenuManager::Instance()->OpenProhibitTip(reason); }

}  // namespace

// The screens are made here because Bind and OnCreate already use them.
SoldierManager::SoldierManager() : screens(std::make_unique<SoldierScreens>()) {}

// Defined where SoldierScreens is a complete type, which std::unique_ptr needs in order to delete
// it.
SoldierManager::~SoldierManager() = default;

void SoldierManager::Bind(Binder& bind) {
    bind.Field("itemBgSprites", itemBgSprites);
    bind.Field("rareSprites", rareSprites);
    bind.Field("elementSprites", elementSprites);
    bind.Field("elementBgSprites", elementBgSprites);
    bind.Field("elementShadowSprites", elementShadowSprites);
    bind.Field("NormalHeadBg", NormalHeadBg);
    bind.Field("ElementNormalBgSprites", ElementNormalBgSprites);
    screens->Bind(bind);
    bind.Action("OpenList", &SoldierManager::OpenList);
    bind.Action("CloseSoldierDetail", &SoldierManager::CloseSoldierDetail);
    bind.Action("UpgradeSoldier", &SoldierManager::UpgradeSoldier);
    bind.Action("OpenResonanceDetail", &SoldierManager::OpenResonanceDetail);
    bind.Action("CloseResonanceDetail", &SoldierManager::CloseResonanceDetail);
    bind.Action("CloseTalentDetail", &SoldierManager::CloseTalentDetail);
}

void SoldierManager::OnCreate() {
    Singleton::OnCreate();
    collection.Load();
    // The number of presets comes from the screens, so they must be bound before the teams are
    // loaded.
    teams.Load(screens->PresetCount());
}

void SoldierManager::OnStart() {
    screens->Start(teams.SelectedIndex());
    ShowUpgradeTip();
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
    // The number of the enum value is the index, here and in the getters below, so the order of
    // each bound sprite list must follow its enum.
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

// The fragments are added first, since the tip is worked out from the whole collection and new
// fragments may make a level-up possible.
void SoldierManager::AddSoldierFragment(SoldierType soldierType, int num) {
    collection.AddFragments(soldierType, num);
    BaseAction::SoldierCardFragmentState(soldierType);
    ShowUpgradeTip();
}

void SoldierManager::TryLevelUp(SoldierUpgradeInfo& entry, const Callback& onDone) {
    const int need = SoldierBaseInfo::GetLevelUpFragment(entry.level);
    // Checked before the payment, so a lack of fragments costs no coins.
    if (entry.fragmentCount < need) return Refuse(ProhibitTipType::NotFragment);
    // The callback captures by reference, `need` and the parameters included, so it must run
    // before this method returns. `need` was worked out from the old level and stays the right
    // amount after the level goes up.
    Asset::AssetManager::Instance()->AssetConsumptionCoin(SoldierBaseInfo::GetLevelUpPrice(entry.level), [&] {
        entry.fragmentCount -= need;
        ++entry.level;
        // Stored and saved before `onDone` and the card's announcement, so that whoever reacts to
        // them finds the new level in the collection.
        UpgradeSoldier(entry);
        onDone();
        BaseAction::SoldierCardState(entry.type);
    });
}

void SoldierManager::UpgradeSoldier(const SoldierUpgradeInfo& upgradeInfo) {
    collection.Entry(upgradeInfo.type) = upgradeInfo;
    collection.Save();
    ShowUpgradeTip();
    // TryLevelUp raises a level by one, so a 1 that comes from there means a soldier who stood at
    // 0: it now counts as found, and the roster is sorted again to place it.
    if (upgradeInfo.level == 1) {
        collection.MarkFound(upgradeInfo.type);
        screens->roster.SortFound();
    }
    Store::Day7::Day7Manager::ReportSoldierLevel(upgradeInfo.level);
}

void SoldierManager::JoinTeam(SoldierType type) {
    // When the teams turn the change down, nothing is announced or drawn again; QuitTeam does the
    // same.
    if (!teams.Join(type)) return;
    BaseAction::SoldierBattleState(type, true);
    screens->ShowTeam();
}

void SoldierManager::QuitTeam(SoldierType type) {
    if (!teams.Quit(type)) return;
    BaseAction::SoldierBattleState(type, false);
    screens->ShowTeam();
}

bool SoldierManager::TryJoinTeam(SoldierType type) {
    // Read before the change, which alters the team's size. The answer tells whether there was
    // room, so it is true even if `teams.Join` then turns the soldier down.
    const bool hasRoom = CanJoinTeam();
    hasRoom ? JoinTeam(type) : Refuse(ProhibitTipType::TeamFull);
    return hasRoom;
}

bool SoldierManager::TryQuitTeam(SoldierType type) {
    const bool hasOthers = CanQuitTeam();
    hasOthers ? QuitTeam(type) : Refuse(ProhibitTipType::TeamOne);
    return hasOthers;
}

bool SoldierManager::CanJoinTeam() const { return std::ssize(TeamArray()) < TeamPresets::kMaxMembers; }

// One member must stay: from a team of two a soldier may leave, from a team of one TryQuitTeam
// refuses. QuitTeam itself does not ask this.
bool SoldierManager::CanQuitTeam() const { return TeamArray().size() > 1; }

void SoldierManager::SwitchTeam(bool isSwitch, int selectIndex) {
    // Without `isSwitch` the index is ignored and the current team is only drawn again.
    if (isSwitch) {
        teams.Select(selectIndex);
        screens->selection.Clear();
    }
    screens->ShowTeam();
}

void SoldierManager::OpenList() { Ui::MenuManager::Instance()->SwitchMainTab(MainTabType::Soldier); }

void SoldierManager::ShowUpgradeTip() { screens->ShowUpgradeTip(collection.CanAnyLevelUp()); }

SoldierCard* SoldierManager::GetSoldierCard(SoldierType type) const {
    return screens->roster.GetSoldierCard(type);
}

void SoldierManager::OpenSoldierDetail(const SoldierBaseInfo& baseInfo, SoldierUpgradeInfo& upgradeInfo,
                                       const SoldierCard* targetCard) {
    // Does nothing while a detail is open, as do the preview and the resonance detail; the talent
    // detail has no such check. Of the card, only whether one was given matters.
    if (!screens->IsOpenDetail()) screens->detail.Open(baseInfo, upgradeInfo, targetCard != nullptr);
}

void SoldierManager::OpenSoldierPreview(SoldierType type) {
    // The base data is used without a null check, so the type must be in the catalogue.
    if (!screens->IsOpenDetail()) screens->detail.OpenPreview(*GetSoldierBaseData(type));
}

void SoldierManager::CloseSoldierDetail() { screens->detail.Close(); }

void SoldierManager::UpgradeSoldier() { screens->detail.UpgradeSoldier(); }

void SoldierManager::OpenResonanceDetail() {
    if (!screens->IsOpenDetail()) screens->resonance.Open(teams);
}

void SoldierManager::CloseResonanceDetail() { screens->resonance.Close(); }

void SoldierManager::OpenTalentDetail(const TalentData& talentData) { screens->talent.Open(talentData); }

void SoldierManager::CloseTalentDetail() { screens->talent.Close(); }

void SoldierManager::UpdateBattleList() {
    battleList.clear();
    // The list is rebuilt from the current team, and an empty team fights with Rita alone, so the
    // list is not left empty. Each member must have an entry in the catalogue, as its prefab is
    // read from there unchecked.
    for (const SoldierType type : TeamArray().empty() ? std::vector{SoldierType::Rita} : TeamArray())
        battleList.emplace_back(type, GetSoldierBaseData(type)->GetPrefab());
}

}  // namespace Soldier
