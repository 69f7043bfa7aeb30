/*
 * Loads the campaign's table and looks maps up by their place in it.
 */
#include "puzzle/map/MapData.h"

#include "engine/records/Table.h"

namespace Map {

void MapData::Fields(Engine::Record& record) {
    record.Field("mapList", mapList);
    record.Require(!mapList.empty(), "the campaign has at least one map");
    // Find and At use a map's number as its index, which holds only in this order.
    for (int i = 0; i < std::ssize(mapList); ++i)
        record.Require(static_cast<int>(mapList[i].mapItem) == i, "the maps are listed in order from Map1");
}

const MapData& MapData::Shipped() { return Engine::LoadTable<MapData>("GameData/Map/MapData"); }

const MapInfo* MapData::Find(GameData::MapItem map) const {
    return static_cast<std::size_t>(map) < mapList.size() ? &At(map) : nullptr;
}

}  // namespace Map
