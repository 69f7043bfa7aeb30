#pragma once

#include "base/barracks/BarracksData.h"
#include "base/buildings/BuildingSite.h"

namespace Factory::Building::Barracks {

// One barracks. Its soldier level is the number of spawn slots at work, and its speed level sets their pace.
class BarracksController : public BuildingSite {
public:
    void Bind(Engine::Binder& bind) override;

    const BarracksBaseData& BaseData() const { return *baseData; }
    const BarracksUpgradeData& UpgradeData() const { return upgradeData; }
    BuildState State() const override { return upgradeData.buildState; }
    void SetBuildState(BuildState state) override;

    const BigDecimal& CurUpgradeSpeedPrice() const { return baseData->SpeedPrice(upgradeData.speedLevel); }
    const BigDecimal& CurUpgradeSoldierPrice() const {
        return baseData->SoldierPrice(upgradeData.soldierLevel);
    }
    void UpgradeSpeedLevel();
    void UpgradeSoldierLevel();
    int GetBarracksOutputPerMinute() const;

private:
    void OnCreate() override;
    void OnStart() override;

    const BigDecimal& UnlockPrice() const override { return baseData->unlockPrice; }
    const char* LockModel() const override { return "Barracks/Lock"; }
    void ShowBuiltState() override;
    void OpenPanel() override;
    void OfferNextBuilding() override;

    void RefreshSoldierTime();
    void SaveData() const;

    const BarracksBaseData* baseData = nullptr;
    BarracksUpgradeData upgradeData;
    // Its children are the spawn slots.
    Engine::Ref<Engine::Node> createSoldierPoint;
};

}  // namespace Factory::Building::Barracks
