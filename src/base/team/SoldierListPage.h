#pragma once

#include "base/team/FactorySoldierCard.h"
#include "base/team/TrainingBar.h"
#include "soldiers/cards/CardGrids.h"
#include "soldiers/screens/LevelUpButton.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Factory::Soldier {

// The page on which the base team is chosen: the soldiers of one element, and above them the detail of the
// selected one, which can be levelled up or put into the team.
class SoldierListPage : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    void Wire();

    void Open(::Soldier::ElementalForce element);
    void Close();
    void Select(FactorySoldierCard& card);

private:
    // The tabs of the elements whose machines are built, and always that of the element listed.
    void ShowTabs(::Soldier::ElementalForce listed);
    void SwitchListTab(::Soldier::ElementalForce element);
    void InitBattleInfo(::Soldier::ElementalForce element);
    void SetBattleCard(FactorySoldierCard& card);
    void RefreshDetail();
    void UpgradeSoldier();
    void ChangeBattleSoldier();

    Engine::Ref<Ui::Dialog> detail;
    // A toggle for each element.
    Engine::Ref<Engine::Node> listTab;
    Engine::Ref<Engine::ScrollView> scrollbar;
    ::Soldier::CardGrids grids;
    // Moves behind the card that is selected.
    Engine::Ref<Engine::Node> highlight;

    Engine::Ref<FactorySoldierCard> detailSoldierCard;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> describeText;
    Engine::Ref<Engine::Label> attackText;
    Engine::Ref<Engine::Label> attackUpText;
    TrainingBar training;
    ::Soldier::LevelUpButton upgradeBtn;
    Engine::Ref<Engine::Button> changeBtn;
    // Takes the place of that button for the team's own soldier.
    Engine::Ref<Engine::Node> selected;

    Engine::Ref<FactorySoldierCard> openSoldierCard;
    Engine::Ref<FactorySoldierCard> curBattleSoldierCard;
};

}  // namespace Factory::Soldier
