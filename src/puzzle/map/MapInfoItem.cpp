/*
 * Fills the home screen's labels and icon for the selected level.
 */
#include "puzzle/map/MapInfoItem.h"

#include "core/save/LocalData.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/map/MapInfo.h"

namespace Map {

void MapInfoItem::Bind(Engine::Binder& bind) {
    bind.Field("titleLean", titleLean);
    bind.Field("icon", icon);
    bind.Field("highestLevel", highestLevel);
    bind.Field("levelNumText", levelNumText);
}

void MapInfoItem::RefreshLevelInfo(const MapLevelUserInfo& selection, const MapInfo& map) {
    // Kept because RefreshHighest, which MapManager also calls alone, builds the save key from it.
    mapLevelUserInfo = selection;
    titleLean->SetTerm(map.TitleTerm());
    icon->sprite = map.levelIcon;
    // Levels count from 0 but are shown from 1, so index 4 of the third map reads 3-5.
    levelNumText->SetText(map.LevelName(selection.currentLevel + 1));
    RefreshHighest();
}

void MapInfoItem::RefreshHighest() {
    highestLevel->SetText(std::to_string(GameData::LocalData::GetGlobalInt(mapLevelUserInfo.HighestKey())));
}

}  // namespace Map
