/*
 * Keeps the player's place in the row of maps and builds the map that goes with it. Creation loads
 * the table and the saved progress, and the start builds the first map from them. Victories raise
 * the level until the map is done; moving on then saves the new map number first and rebuilds
 * during the screen transition. In between, upgradeData already names the new map while
 * currentMapInfo still describes the standing one.
 */
#include "base/map/FactoryMapManager.h"

#include <fmt/core.h>

#include "base/barracks/BarracksManager.h"
#include "base/enemies/EnemyManager.h"
#include "base/machines/ElementMachineManager.h"
#include "base/map/FactoryManager.h"
#include "core/BaseAction.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/world/PathGraph.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Factory::Map {
namespace {

// By then the old map is gone and the new buildings have set themselves up.
constexpr float kScanDelay = 0.2f;

}  // namespace

void FactoryMapManager::Bind(Binder& bind) {
    bind.Field("baseData", baseData);
    bind.Field("mapParent", mapParent);
    bind.Field("pathGraph", pathGraph);
    bind.Field("mapProgress", mapProgress);
    bind.Field("mapProgressText", mapProgressText);
    bind.Field("levelText", levelText);
    bind.Field("tabLevelText", tabLevelText);
    mapList.Bind(bind);
    mapDetail.Bind(bind);
    bind.Action("OpenDetail", &FactoryMapManager::OpenDetail);
    bind.Action("CloseDetail", &FactoryMapManager::CloseDetail);
    bind.Action("CloseMapDetail", &FactoryMapManager::CloseMapDetail);
    bind.Action("GotoNextMap", &FactoryMapManager::GotoNextMap);
}

void FactoryMapManager::OnStart() {
    // The callback refers to the manager, so a click reads the progress as it is then, not as it
    // was at wiring.
    mapList.WireEntries(table->MapCount(), [this](int map) { OpenMapDetail(map); });
    CreateMap();
}

void FactoryMapManager::LoadData() {
    table = &LoadTable<FactoryMapData>(baseData);
    // A map number outside the table would make Info throw, so such a record is dropped and the
    // defaults, map 1 at level 1, stay in force.
    const auto isUsable = [this](const FactoryMapUpgradeData& saved) {
        return saved.curMap >= 1 && saved.curMap <= table->MapCount();
    };
    upgradeData =
        GameData::LoadRecord<FactoryMapUpgradeData>(Key::FactoryMap, isUsable).value_or(upgradeData);
    TakeCurrentMapInfo();
    // Needs currentMapInfo, hence after TakeCurrentMapInfo. A saved level above the map's maximum
    // is pulled down to it.
    upgradeData.curLevel = std::clamp(upgradeData.curLevel, 1, currentMapInfo->maxLevel);
}

void FactoryMapManager::SaveData() const { GameData::SaveRecord(Key::FactoryMap, upgradeData); }

void FactoryMapManager::TakeCurrentMapInfo() {
    currentMapInfo = &table->Info(upgradeData.curMap);
    // Map 1 becomes enum value 0, so MapItem must list the maps in the order of the table.
    GameData::LocalData::SetFactoryMapItem(static_cast<GameData::MapItem>(upgradeData.curMap - 1));
}

void FactoryMapManager::CreateMap() {
    // Nothing stands on the first call, and LoadData has already taken the map's info. On later
    // calls the old map goes first, and only then does currentMapInfo catch up with upgradeData.
    if (currentMap) {
        BaseAction::GotoNextMap();
        // Switched off first, so that it sends no soldier out in the frame that it still lasts.
        currentMap->SetActive(false);
        currentMap->Destroy();
        mapList.RefreshList(upgradeData.curMap);
        TakeCurrentMapInfo();
    }
    // Worked out afresh from the first map each time, so repeated calls do not pile up: multiples
    // 1, 2 and 3 give 6 on map 3.
    levelMultiple = 1;
    for (int map = 1; map <= upgradeData.curMap; ++map) levelMultiple *= table->Info(map).incomeMultiple;

    currentMap =
        Instantiate(Templates::Get(fmt::format("Factory/Map/Map{}", upgradeData.curMap)), *mapParent);
    Enemy::EnemyManager::Instance()->Init(currentMap->At("EnemyPoint"), *currentMapInfo);
    FactoryManager& factory = *FactoryManager::Instance();
    factory.SoldierLeavePoint = currentMap->At("LeavePoint");
    factory.CurrentMap = currentMap;
    Building::ElementMachine::ElementMachineManager::Instance()->Init(currentMap->At("ElementMachines"));
    Building::Barracks::BarracksManager::Instance()->Init(currentMap->At("Barracks"));
    AfterReal(kScanDelay, [this] { pathGraph->Scan(); });
    RefreshMapProgress();
}

void FactoryMapManager::LevelVictory() {
    // A boss that falls while its map is being left must not finish the next one.
    if (currentMapInfo != &table->Info(upgradeData.curMap)) return;
    // With a maximum of 10, the win at level 9 reaches 10 and finishes the map. Wins after that
    // would give 11 and are held at 10.
    if (++upgradeData.curLevel >= currentMapInfo->maxLevel) {
        upgradeData.curLevel = currentMapInfo->maxLevel;
        upgradeData.isDone = true;
    }
    SaveData();
    RefreshMapProgress();
}

// Expects a further map in the table, as Info throws past its end. The level is left alone because
// it runs on across maps.
void FactoryMapManager::GotoNextMap() {
    ++upgradeData.curMap;
    upgradeData.isDone = false;
    // Saved before the transition, so a launch that ends during it resumes on the new map.
    SaveData();
    CloseMapDetail();
    CloseDetail();
    Ui::MenuManager::Instance()->OpenTransitionsAnim([this] { CreateMap(); });
}

void FactoryMapManager::RefreshMapProgress() {
    const int level = upgradeData.curLevel;
    // The cast avoids whole-number division. The level counts from the first map, so a map that
    // runs from level 10 to 20 starts with its bar half full.
    mapProgress->fillAmount = static_cast<float>(level) / currentMapInfo->maxLevel;
    mapProgressText->SetText(fmt::format("{}/{}", level, currentMapInfo->maxLevel));
    levelText->SetTerm("factory/Level");
    levelText->SetParameter("value", level);
    tabLevelText->SetParameter("value", level);
}

}  // namespace Factory::Map
