#pragma once

#include <string>
#include <vector>

#include "core/save/MapItem.h"
#include "core/utils/TextUtils.h"
#include "engine/base/Enum.h"
#include "engine/render/Atlas.h"
#include "puzzle/level/MapLeveConfig.h"
#include "puzzle/map/MapRewardInfo.h"

namespace Map {

// One map of the campaign.
struct MapInfo {
    GameData::MapItem mapItem = GameData::MapItem::Map1;
    // The name of its level template.
    std::string mapModel;
    const Engine::Sprite* levelIcon = nullptr;
    Zumblo::Level::MapLeveConfig mapConfig;
    // By rising `unlockLevel`.
    std::vector<MapRewardInfo> mapRewards;

    int LevelCount() const { return mapConfig.SmallLevelCount(); }
    std::string TitleTerm() const { return "map/title/" + Engine::EnumName(mapItem); }
    // "3-5" for the fifth level of the third map.
    std::string LevelName(int levelNumber) const {
        return std::to_string(Utils::FilterNumbers(Engine::EnumName(mapItem))) + "-" +
               std::to_string(levelNumber);
    }

    void Fields(Engine::Record& record) {
        record.Field("mapItem", mapItem);
        record.Field("mapModel", mapModel);
        record.Field("levelIcon", levelIcon);
        record.Field("mapConfig", mapConfig);
        record.Field("mapRewards", mapRewards);
    }
};

}  // namespace Map
