#pragma once

#include "base/team/SoldierExp.h"
#include "base/team/SoldierListPage.h"
#include "core/Singleton.h"
#include "core/save/Dictionary.h"

namespace Factory::Soldier {

// The base team, which has a soldier for each element, and the training of all soldiers. The machines give
// their soldiers the team's looks and train its members, and training adds health in the puzzle battle.
class SoldierList : public Singleton<SoldierList> {
public:
    using Team = GameData::Dictionary<::Soldier::ElementalForce, SoldierType>;

    void Bind(Engine::Binder& bind) override;

    const Team& TeamArray() const { return teamArray; }
    // `Normal` for an element that has none.
    SoldierType GetTabSoldier(::Soldier::ElementalForce force) const;
    // Makes the soldier the one of its element.
    void SetTabSoldier(const ::Soldier::SoldierBaseInfo& soldier);

    const SoldierExp& GetSoldierLevelInfo(SoldierType type) { return soldierExps[type]; }
    static int GetSoldierLevelNeedExp(int level);
    // Gains at most one level, and keeps the surplus. It doesn't save.
    void AddSoldierLevelExp(SoldierType type, int exp);
    void SaveLevelData() const;
    // The health that its training adds to a soldier; and as it is written after the health, empty for none.
    int TrainingBonus(SoldierType type);
    std::string TrainingBonusText(SoldierType type);

    void OpenDetail(::Soldier::ElementalForce element) { page.Open(element); }
    void CloseDetail() { page.Close(); }
    void SetCurrentSelectSoldier(FactorySoldierCard& selectTarget) { page.Select(selectTarget); }

private:
    void OnCreate() override;
    void OnStart() override { page.Wire(); }
    void LoadTeam();

    Team teamArray;
    GameData::Dictionary<SoldierType, SoldierExp> soldierExps;
    SoldierListPage page;
};

}  // namespace Factory::Soldier
