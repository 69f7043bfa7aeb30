/*
 * Keeps the levels and build state of one barracks, from loading them to saving them after a
 * change. The levels act on the child slots: the soldier level decides how many are active, and
 * the speed level sets the pace written into them.
 */
#include "base/barracks/BarracksController.h"

#include "base/barracks/BarracksLocation.h"
#include "base/barracks/BarracksManager.h"
#include "base/buildings/WorksData.h"
#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Factory::Building::Barracks {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kSlotGrowSeconds = 0.2f;

}  // namespace

void BarracksController::Bind(Binder& bind) {
    BuildingSite::Bind(bind);
    bind.Field("buildState", upgradeData.buildState);
    bind.Field("createSoldierPoint", createSoldierPoint);
}

void BarracksController::OnCreate() {
    baseData = &WorksData::Current().GetBarracks(BuildingId());
    // Without a saved record the barracks keeps its bound build state and starts at level 1 in
    // both.
    upgradeData =
        GameData::LoadRecord<BarracksUpgradeData>(Key::Barracks + BuildingId()).value_or(upgradeData);
    // A table whose maximum was lowered to 10 turns a saved level 12 into 10. The clamp needs a
    // maximum of at least 1, which BarracksBaseData::Fields demands.
    upgradeData.speedLevel = std::clamp(upgradeData.speedLevel, 1, baseData->speedMaxLevel);
    upgradeData.soldierLevel = std::clamp(upgradeData.soldierLevel, 1, baseData->soldierMaxLevel);
}

void BarracksController::OnStart() {
    if (IsDone()) return ShowBuiltState();
    ShowLockState();
}

void BarracksController::SetBuildState(BuildState state) {
    upgradeData.buildState = state;
    SaveData();
}

void BarracksController::UpgradeSpeedLevel() {
    ++upgradeData.speedLevel;
    RefreshSoldierTime();
    SaveData();
}

void BarracksController::UpgradeSoldierLevel() {
    ++upgradeData.soldierLevel;
    SaveData();
    // The panel's arrows also reach a barracks that isn't built, whose slots wait for the purchase.
    if (!IsDone()) return;
    // The level has already been raised, so going from 2 to 3 shows the child at index 2.
    Node& slot = createSoldierPoint->Child(upgradeData.soldierLevel - 1);
    slot.SetActive(true);
    slot.SetScale(0);
    Tweens::Scale(slot, 1, kSlotGrowSeconds);
}

int BarracksController::GetBarracksOutputPerMinute() const {
    if (!IsDone()) return 0;
    // The rate is rounded for one slot and then multiplied. At 7 seconds, 60 / 7 = 8.57 becomes 9,
    // so three slots give 27, not the 26 that rounding last would give.
    return upgradeData.soldierLevel *
           RoundToInt(kSecondsPerMinute / baseData->SpawnInterval(upgradeData.speedLevel));
}

void BarracksController::ShowBuiltState() {
    RefreshSoldierTime();
    Erect("Barracks/Done", {});
    for (int i = 0; i < upgradeData.soldierLevel; ++i) createSoldierPoint->Child(i).SetActive(true);
}

void BarracksController::OpenPanel() { BarracksManager::Instance()->OpenDetail(BuildingId()); }

void BarracksController::OfferNextBuilding() { BarracksManager::Instance()->UnlockNextLevelBarracks(); }

// UpgradeSoldierLevel activates a slot without setting its pace, so it relies on the pace having
// been written here before.
void BarracksController::RefreshSoldierTime() {
    const float soldierSpeed = baseData->SpawnInterval(upgradeData.speedLevel);
    for (Node* slot : createSoldierPoint->Children())
        slot->Require<BarracksLocation>().CreateSpeed = soldierSpeed;
}

void BarracksController::SaveData() const { GameData::SaveRecord(Key::Barracks + BuildingId(), upgradeData); }

}  // namespace Factory::Building::Barracks
