#pragma once

#include <optional>

#include "base/buildings/BuildingSite.h"
#include "base/buildings/WorkTimer.h"
#include "base/machines/ElementMachineData.h"
#include "base/machines/Queue.h"
#include "core/types/SoldierType.h"

namespace Engine {
struct Template;
}
namespace Soldier {
struct TalentData;
}

namespace Factory::Building::ElementMachine {

// One element machine. It turns the plain soldiers of its line, one at a time, into soldiers of its element,
// who keep the damage and the critical-hit rate that it has at that moment.
class ElementMachineController : public BuildingSite {
public:
    void Bind(Engine::Binder& bind) override;

    const ElementMachineBaseData& BaseData() const { return *baseData; }
    const ElementMachineUpgradeData& UpgradeData() const { return upgradeData; }
    ::Soldier::ElementalForce ElementalForce() const { return baseData->elementalForce; }
    BuildState State() const override { return upgradeData.buildState; }
    void SetBuildState(BuildState state) override;

    // What its soldiers get. Both are 0 unless it is built.
    BigDecimal SoldierDamage() const;
    float SoldierCriticalHitRate() const;
    // The base team's soldier of its element, and that soldier's model.
    SoldierType CurrentSoldierType() const;
    const Engine::Template* CurrentSoldierModel() const;

    const BigDecimal& CurUpgradeDamagePrice();
    const BigDecimal& CurUpgradeCriticalHitPrice();
    // A level that is a bound of the level groups is a breakthrough.
    void UpgradeDamageLevel();
    void UpgradeCriticalHitLevel();
    float BreakthroughMultiple() const;
    std::vector<const ::Soldier::TalentData*> UnlockedTalents() const;

    Barracks::Queue& SoldierQueue() const { return *soldierQueue; }
    Engine::Node& SoldierHandlePoint() const { return *soldierHandlePoint; }
    // For a soldier who has reached the handle point.
    void ProjectStart(Character::SoldierController& soldierController);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { curProgress.Stop(); }

    const BigDecimal& UnlockPrice() const override { return baseData->unlockPrice; }
    const char* LockModel() const override { return "Machine/LockMachine"; }
    void ShowBuiltState() override;
    void OpenPanel() override;
    void OfferNextBuilding() override;

    int BreakthroughCount() const;
    void SaveData() const;

    const ElementMachineBaseData* baseData = nullptr;
    ElementMachineUpgradeData upgradeData;
    // Exact powers grow long, so each is worked out when first asked for and then carried along.
    std::optional<BigDecimal> curUpgradeDamagePrice;
    std::optional<BigDecimal> curUpgradeCriticalHitPrice;

    Engine::Ref<Engine::Node> machine;
    Engine::Ref<Engine::Node> soldierHandlePoint;
    Engine::Ref<Barracks::Queue> soldierQueue;
    WorkTimer curProgress;
};

}  // namespace Factory::Building::ElementMachine
