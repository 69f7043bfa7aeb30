#pragma once

#include "base/map/FactoryMapData.h"
#include "base/map/MapDetailPanel.h"
#include "base/map/MapListPanel.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class PathGraph;
}  // namespace Engine

namespace Factory::Map {

// The base's way over its maps: the saved map and level, building the current map and handing its parts to
// the other managers, and the move to the next one.
class FactoryMapManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    const FactoryMapInfo& CurrentMapInfo() const { return table->Info(upgradeData.curMap); }
    int CurrentLevel() const { return upgradeData.curLevel; }
    bool IsBattleAllBoss() const { return upgradeData.isDone; }
    // The product of the income multiples of all maps so far.
    int LevelMultiple() const { return levelMultiple; }
    void LevelVictory();

    void OpenDetail() { mapList.Open(upgradeData.curMap); }
    void CloseDetail() { mapList.Close(); }
    // Maps count from 1.
    void OpenMapDetail(int map) { mapDetail.Open(*table, upgradeData, map); }
    void CloseMapDetail() { mapDetail.Close(); }

private:
    void OnCreate() override { LoadData(); }
    void OnStart() override;
    void LoadData();
    void SaveData() const;
    void TakeCurrentMapInfo();
    void CreateMap();
    void GotoNextMap();
    void RefreshMapProgress();

    std::string baseData;
    Engine::Ref<Engine::Node> mapParent;
    Engine::Ref<Engine::PathGraph> pathGraph;
    Engine::Ref<Engine::Image> mapProgress;
    Engine::Ref<Engine::Label> mapProgressText;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Label> tabLevelText;
    MapListPanel mapList;
    MapDetailPanel mapDetail;

    const FactoryMapData* table = nullptr;
    FactoryMapUpgradeData upgradeData;
    // Of the map that stands, which until the transition covers the screen is not yet the saved one.
    const FactoryMapInfo* currentMapInfo = nullptr;
    Engine::Ref<Engine::Node> currentMap;
    int levelMultiple = 1;
};

}  // namespace Factory::Map
