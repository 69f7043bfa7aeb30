#pragma once

#include <compare>
#include <string>

#include "core/save/Key.h"
#include "core/save/MapItem.h"
#include "engine/records/Record.h"

namespace Map {

// A place in the campaign. Places compare in the order they are played.
struct MapLevelUserInfo {
    GameData::MapItem currentMap = GameData::MapItem::Map1;
    // From 0.
    int currentLevel = 0;

    auto operator<=>(const MapLevelUserInfo&) const = default;

    // Under which the level's best wave is saved.
    std::string HighestKey() const {
        return Key::MapLevelHighest + Engine::EnumName(currentMap) + std::to_string(currentLevel);
    }

    void Fields(Engine::Record& record) {
        record.Field("currentMap", currentMap);
        record.Field("currentLevel", currentLevel);
    }
};

}  // namespace Map
