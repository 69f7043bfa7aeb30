#pragma once

#include "base/barracks/BarracksController.h"
#include "base/buildings/BuildingPanel.h"
#include "base/buildings/UpgradeRow.h"
#include "core/Singleton.h"

namespace Factory::Building::Barracks {

// The barracks of the current map, and the panel on which they are upgraded.
class BarracksManager : public Singleton<BarracksManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // Takes the children of `list` as the barracks of a new map.
    void Init(Engine::Node& list);
    void UnlockNextLevelBarracks() { OfferFirstLocked(allBarracks); }
    int GetBarracksOutputPerMinute() const;

    void OpenDetail(const std::string& id);
    // Opens the panel on the first barracks.
    void FastOpenDetail();
    void CloseDetail() { panel.Close(); }

    Sites<BarracksController> allBarracks;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Does nothing for an index outside the list.
    void Show(int index);
    void RefreshRows();
    void RefreshUpgradeButtons();
    void UpgradeSpeed();
    void UpgradeSoldier();

    BuildingPanel panel;
    UpgradeRow speedRow;
    UpgradeRow soldierRow;
    // A button for each element.
    Engine::Ref<Engine::Node> soldierTab;
    Engine::Ref<BarracksController> curOpenBarracks;
};

}  // namespace Factory::Building::Barracks
