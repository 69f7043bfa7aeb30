/*
 * Keeps two saved tables, the team's soldier for each element and the training of each soldier
 * type, and passes page actions on to the list page. OnCreate loads both before they are used. A
 * team change is saved at once, while gained experience is stored only when SaveLevelData is
 * called.
 */
#include "base/team/SoldierList.h"

#include "core/BaseAction.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "engine/scene/Binder.h"
#include "soldiers/BaseUtils.h"
#include "soldiers/catalogue/SoldierData.h"

using ::Soldier::ElementalForce;
using ::Soldier::SoldierBaseInfo;

namespace Factory::Soldier {
namespace {

constexpr std::pair<ElementalForce, SoldierType> kStartingTeam[] = {
    {ElementalForce::Fire, SoldierType::Carinen},    {ElementalForce::Water, SoldierType::Gosier},
    {ElementalForce::Ice, SoldierType::Rita},        {ElementalForce::Grass, SoldierType::Vesta},
    {ElementalForce::Thunder, SoldierType::Reinosa},
};

}  // namespace

void SoldierList::Bind(Engine::Binder& bind) {
    page.Bind(bind);
    bind.Action("CloseDetail", &SoldierList::CloseDetail);
}

void SoldierList::OnCreate() {
    Singleton::OnCreate();
    LoadTeam();
    if (auto saved = GameData::LoadDictionary<SoldierType, SoldierExp>(Key::SoldierLevelData)) {
        soldierExps = std::move(*saved);
    }
}

// A machine can't work without a soldier, so an element that the save leaves without one keeps its first.
void SoldierList::LoadTeam() {
    // The starting team goes in first, so saved entries replace it element by element.
    for (const auto& [element, type] : kStartingTeam) teamArray[element] = type;
    const auto saved = GameData::LoadDictionary<ElementalForce, SoldierType>(Key::SoldierTeamData);
    for (const auto& [element, type] : saved.value_or(Team{})) {
        // A saved type that the catalogue doesn't know is skipped, and the starting soldier stays.
        if (::Soldier::SoldierData::Current().GetSoldierBaseData(type)) teamArray[element] = type;
    }
}

SoldierType SoldierList::GetTabSoldier(ElementalForce force) const {
    const SoldierType* type = teamArray.Find(force);
    return type ? *type : SoldierType::Normal;
}

void SoldierList::SetTabSoldier(const SoldierBaseInfo& soldier) {
    teamArray[soldier.elementalForce] = soldier.type;
    GameData::SaveDictionary(Key::SoldierTeamData, teamArray);
    // Comes after the new entry is in teamArray, so that listeners who ask for the element's
    // soldier get the new one.
    BaseAction::RefreshFactoryBattleSoldier(soldier.elementalForce);
}

int SoldierList::GetSoldierLevelNeedExp(int level) {
    // Level 1 reads entry 0. Level 0 would give -1, and is raised to entry 0 as well.
    return BaseUtils::soldierLevelExp.at(std::max(level - 1, 0));
}

void SoldierList::AddSoldierLevelExp(SoldierType type, int exp) {
    SoldierExp& training = soldierExps[type];
    // At the top level further experience is dropped, not gathered.
    if (training.IsMax()) return;
    training.exp += exp;
    const int need = GetSoldierLevelNeedExp(training.level);
    if (training.exp < need) return;
    // If 100 is needed, 90 held and 150 gained, the soldier rises one level and keeps 140, even if
    // that would do for another. The next call tests it again.
    training.exp -= need;
    ++training.level;
}

void SoldierList::SaveLevelData() const { GameData::SaveDictionary(Key::SoldierLevelData, soldierExps); }

int SoldierList::TrainingBonus(SoldierType type) {
    return SoldierBaseInfo::NowLevelAddDamage(GetSoldierLevelInfo(type).level);
}

std::string SoldierList::TrainingBonusText(SoldierType type) {
    const int bonus = TrainingBonus(type);
    return bonus == 0 ? "" : " <color=#41CBFB>+" + std::to_string(bonus) + "</color>";
}

}  // namespace Factory::Soldier
