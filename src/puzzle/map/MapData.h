#pragma once

#include <vector>

#include "puzzle/map/MapInfo.h"

namespace Map {

// The campaign: its maps in the order they are played.
struct MapData {
    std::vector<MapInfo> mapList;

    void Fields(Engine::Record& record);

    static const MapData& Shipped();

    // Null for a map that the list doesn't reach.
    const MapInfo* Find(GameData::MapItem map) const;
    const MapInfo& At(GameData::MapItem map) const { return mapList.at(static_cast<std::size_t>(map)); }
    bool IsLast(GameData::MapItem map) const { return map == mapList.back().mapItem; }
};

// The map `steps` further along the list.
constexpr GameData::MapItem MapAfter(GameData::MapItem map, int steps) {
    return static_cast<GameData::MapItem>(static_cast<int>(map) + steps);
}

}  // namespace Map
