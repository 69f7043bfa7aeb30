#pragma once

#include "soldiers/screens/CardSelection.h"
#include "soldiers/screens/ResonanceDialog.h"
#include "soldiers/screens/SoldierDetail.h"
#include "soldiers/screens/SoldierRoster.h"
#include "soldiers/screens/TalentPopup.h"

namespace Engine {
class Canvas;
}
namespace MainTab {
class TabCallback;
}
namespace Ui {
class RedDot;
}

namespace Soldier {

// The soldier tab and the dialogs that belong to it. Their scene fields are bound as the manager's.
class SoldierScreens : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    // Wires the controls and selects the saved preset.
    void Start(int presetIndex);

    int PresetCount() const;
    void ShowTeam();
    void ShowUpgradeTip(bool isShown);
    // The detail and the resonance dialog exclude each other.
    bool IsOpenDetail() const { return detail.IsOpen() || resonance.IsOpen(); }

    CardSelection selection;
    SoldierRoster roster;
    SoldierDetail detail{selection};
    ResonanceDialog resonance;
    TalentPopup talent;

private:
    void OpenSoldierEvent();
    void CloseSoldierEvent();
    void SwitchListTab(int tab);

    Engine::Ref<MainTab::TabCallback> soldierEntrance;
    Engine::Ref<Engine::Canvas> soldierList;
    Engine::Ref<Engine::ScrollView> scrollbar;
    // The filter: all soldiers, then one toggle for each element.
    Engine::Ref<Engine::Node> listTab;
    Engine::Ref<Ui::RedDot> upgradeTip;
    // Every child but the last is the toggle of a preset.
    Engine::Ref<Engine::Node> soldierTeamTabs;
    Engine::Ref<Engine::Node> soldierTeamList;
};

}  // namespace Soldier
