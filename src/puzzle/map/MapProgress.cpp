/*
 * Keeps the frontier and the selection as zero-based places, passing each computed place through
 * `Clamped` before storing it. `Load` must run first, because the other methods read the table
 * through the pointer it stores; that table must outlive this object.
 */
#include "puzzle/map/MapProgress.h"

#include <algorithm>

#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "puzzle/map/MapData.h"
#include "shop/day7/Day7Manager.h"

using GameData::MapItem;

namespace Map {

void MapProgress::Load(const MapData& maps) {
    mapData = &maps;
    if (auto saved = GameData::LoadDictionary<MapItem, int>(Key::ClearanceMapInfo))
        clearanceMapInfo = std::move(*saved);
    for (const MapItem map : Engine::EnumValues<MapItem>()) clearanceMapInfo[map];

    auto frontier = GameData::LoadRecord<MapLevelUserInfo>(Key::MapLevel).value_or(MapLevelUserInfo{});
    // The map has fewer levels than when this was saved, so the player has finished it.
    const MapInfo* map = maps.Find(frontier.currentMap);
    // The level is zero-based: a saved 15 in a map now of 15 levels becomes level 0 of the next
    // map. On the last map it is clamped to 14 instead.
    if (map && frontier.currentLevel >= map->LevelCount() && !maps.IsLast(map->mapItem))
        frontier = {MapAfter(map->mapItem, 1), 0};
    userSelectLevelInfo = levelUnlockInfo = Clamped(frontier);
}

bool MapProgress::IsMapLastLevel() const {
    return userSelectLevelInfo == levelUnlockInfo &&
           levelUnlockInfo.currentLevel == mapData->At(levelUnlockInfo.currentMap).LevelCount() - 1;
}

void MapProgress::Move(int offset) {
    const auto [map, level] = userSelectLevelInfo;
    const MapLevelUserInfo wanted = Carried({map, level + offset});
    // A forward step past the frontier is refused whole, not shortened.
    if (offset < 0 || wanted <= levelUnlockInfo) userSelectLevelInfo = wanted;
}

bool MapProgress::Win() {
    const bool isFrontier = userSelectLevelInfo == levelUnlockInfo;
    if (isFrontier) {
        const MapItem played = levelUnlockInfo.currentMap;
        levelUnlockInfo = Carried({played, levelUnlockInfo.currentLevel + 1});
        if (levelUnlockInfo.currentMap != played) Store::Day7::Day7Manager::AddDay7TaskProgress(played);
        userSelectLevelInfo = levelUnlockInfo;
        GameData::SaveRecord(Key::MapLevel, levelUnlockInfo);
    }
    // The selection may have moved by now: winning level 3 at the frontier selects 4 and records
    // 5. A replay can't lower the record.
    int& record = clearanceMapInfo[userSelectLevelInfo.currentMap];
    record = std::max(record, userSelectLevelInfo.currentLevel + 1);
    GameData::SaveDictionary(Key::ClearanceMapInfo, clearanceMapInfo);
    return isFrontier;
}

// An unknown map becomes the campaign's last level. The table needs at least one map, and each map
// a level, or the clamp's range is invalid.
MapLevelUserInfo MapProgress::Clamped(MapLevelUserInfo place) const {
    const MapInfo* map = mapData->Find(place.currentMap);
    if (!map) return {mapData->mapList.back().mapItem, mapData->mapList.back().LevelCount() - 1};
    return {place.currentMap, std::clamp(place.currentLevel, 0, map->LevelCount() - 1)};
}

// Crosses one map border at most: level -1 after a map of 20 levels becomes its level 19.
// `Clamped` cuts off what still lies outside.
MapLevelUserInfo MapProgress::Carried(MapLevelUserInfo place) const {
    const auto [map, level] = place;
    const int count = mapData->At(map).LevelCount();
    if (level < 0 && map != MapItem::Map1) {
        place = {MapAfter(map, -1), level + mapData->At(MapAfter(map, -1)).LevelCount()};
    } else if (level >= count && !mapData->IsLast(map)) {
        place = {MapAfter(map, 1), level - count};
    }
    return Clamped(place);
}

}  // namespace Map
