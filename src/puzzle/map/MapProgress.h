#pragma once

#include "core/save/Dictionary.h"
#include "puzzle/map/MapLevelUserInfo.h"

namespace Map {

struct MapData;

// Where the player stands in the campaign: the frontier, which is the furthest level that may be played, and
// the selection, which the start button plays. Both always name a level of the table. The selection is not
// saved: it begins at the frontier.
class MapProgress {
public:
    void Load(const MapData& maps);

    const MapLevelUserInfo& Frontier() const { return levelUnlockInfo; }
    const MapLevelUserInfo& Selection() const { return userSelectLevelInfo; }
    // How many of the map's levels were unlocked as of its last victory.
    int LevelRecord(GameData::MapItem map) const { return clearanceMapInfo.At(map); }
    // The selection is the frontier and the last level of its map.
    bool IsMapLastLevel() const;

    void Select(MapLevelUserInfo place) { userSelectLevelInfo = Clamped(place); }
    // Steps the selection by levels, from map to map, but never past the frontier.
    void Move(int offset);
    // Records a victory on the selected level. True if that was the frontier, which then moves on.
    bool Win();

private:
    MapLevelUserInfo Clamped(MapLevelUserInfo place) const;
    // A level before or past the ends of its map is one of the neighbouring map, if there is one.
    MapLevelUserInfo Carried(MapLevelUserInfo place) const;

    const MapData* mapData = nullptr;
    MapLevelUserInfo levelUnlockInfo;
    MapLevelUserInfo userSelectLevelInfo;
    GameData::Dictionary<GameData::MapItem, int> clearanceMapInfo;
};

}  // namespace Map
