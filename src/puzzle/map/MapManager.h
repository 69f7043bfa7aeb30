#pragma once

#include "core/Singleton.h"
#include "puzzle/map/MapData.h"
#include "puzzle/map/MapProgress.h"

namespace Map {

// The one door to the campaign: it tells a run which level to play, takes its victory, and keeps the home
// screen's views of the maps up to date.
class MapManager : public Singleton<MapManager> {
public:
    GameData::MapItem SelectedMap() const { return progress.Selection().currentMap; }
    int SelectedLevel() const { return progress.Selection().currentLevel; }
    GameData::MapItem UnlockMap() const { return progress.Frontier().currentMap; }
    int UnlockLevel() const { return progress.Frontier().currentLevel; }

    const Map::MapData& MapData() const { return Map::MapData::Shipped(); }
    // Of the selected map and level.
    const Map::MapInfo& MapInfo() const { return MapData().At(SelectedMap()); }
    const Zumblo::Level::MapLevelInfo& SelectLevelInfo() const;
    // Null for a map that the campaign doesn't have.
    const Map::MapInfo* FindMapInfo(GameData::MapItem map) const { return MapData().Find(map); }

    bool GetNowSelectMapIsFirst() const { return SelectedMap() == GameData::MapItem::Map1; }
    bool GetNowSelectMapIsLast() const { return MapData().IsLast(SelectedMap()); }
    // The selection is the frontier and the last level of its map. Ask before `UnlockNewLevel`.
    bool IsMapLastLevel() const { return progress.IsMapLastLevel(); }

    // The selected level has been won.
    void UnlockNewLevel();
    // Back on the home screen: announces the level that the last victory unlocked, if it did.
    void UnlockNewMapState();

    // Selects the level of the checkpoint.
    void SetMapTempInfo();
    void DeleteTempInfo();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    MapProgress progress;
    bool isUnlockNewMap = false;
};

}  // namespace Map
