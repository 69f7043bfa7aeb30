#pragma once

#include "base/buildings/BuildingPanel.h"
#include "base/machines/ElementMachineController.h"
#include "base/machines/ElementMachinePanel.h"
#include "core/Singleton.h"

namespace Factory::Building::ElementMachine {

// The element machines of the current map: which of them a new soldier goes to, which one the panel
// shows, and the training that they give the base team.
class ElementMachineManager : public Singleton<ElementMachineManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // Takes the children of `list` as the machines of a new map.
    void Init(Engine::Node& list);
    void UnlockNextLevelElement() { OfferFirstLocked(AllElementMachine); }
    // The first of the least busy built machines; null when there is none, or its line is full.
    ElementMachineController* GetElementMachine() const;

    void OpenDetail(const std::string& id);
    // Opens the panel on the first machine.
    void FastOpenDetail();
    void CloseDetail() { frame.Close(); }
    void OpenTalentTip() { panel.OpenTalentTip(); }
    void OpenSoldierLevelTip() { panel.OpenSoldierLevelTip(); }

    Sites<ElementMachineController> AllElementMachine;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    // Does nothing for an index outside the list.
    void Show(int index);
    void AddSoldierLevelExpState();

    BuildingPanel frame;
    ElementMachinePanel panel;
    // Ticks since the last training.
    int addLevelExpTime = 0;
};

}  // namespace Factory::Building::ElementMachine
