#pragma once

#include <string>
#include <vector>

#include "core/save/MapItem.h"
#include "engine/base/Enum.h"
#include "engine/render/Atlas.h"
#include "puzzle/level/MapLeveConfig.h"

namespace Map {

// One map of the campaign.
struct MapInfo {
    GameData::MapItem mapItem = GameData::MapItem::Map1;
    // The name of its level template.
    std::string mapModel;
    const Engine::Sprite* levelIcon = nullptr;
    Zumblo::Level::MapLeveConfig mapConfig;

    int LevelCount() const { return mapConfig.SmallLevelCount(); }
    std::string TitleTerm() const { return "map/title/" + Engine::EnumName(mapItem); }

    void Fields(Engine::Record& record) {
        record.Field("mapItem", mapItem);
        record.Field("mapModel", mapModel);
        record.Field("levelIcon", levelIcon);
        record.Field("mapConfig", mapConfig);
    }
};

}  // namespace Map
