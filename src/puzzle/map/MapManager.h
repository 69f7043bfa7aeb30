#pragma once

#include "core/Singleton.h"
#include "puzzle/map/MapData.h"
#include "puzzle/map/MapListPage.h"
#include "puzzle/map/MapProgress.h"
#include "puzzle/map/MapRewardLedger.h"

namespace Engine {
class Button;
}

namespace Map {

class MapInfoItem;

// The one door to the campaign: it tells a run which level to play, takes its victory, and keeps the home
// screen's views of the maps up to date.
class MapManager : public Singleton<MapManager> {
public:
    void Bind(Engine::Binder& bind) override;

    const MapLevelUserInfo& Selection() const { return progress.Selection(); }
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

    // Moves the selection by levels.
    void SwitchMap(int offset);
    // The selected level has been won.
    void UnlockNewLevel();
    // Back on the home screen: announces the level that the last victory unlocked, if it did.
    void UnlockNewMapState();

    // Selects the level of the checkpoint.
    void SetMapTempInfo();
    void DeleteTempInfo();

    // Shows the best wave again, after it has changed.
    void RefreshHighest();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void RefreshMapInfo();
    void RefreshRewardTip();
    void PressRewardButton();
    bool IsOpenDetail() const;

    void OpenMapDetail();
    void CloseMapDetail() { mapListPage.Close(); }
    void OpenSwitchMap(GameData::MapItem map);
    void SwitchUserSetMap();
    void CloseSwitchMap();
    void OpenLevelRewardList();
    void CloseLevelRewardList();

    Engine::Ref<MapInfoItem> mapInfoItem;
    Engine::Ref<Engine::Button> leftBtn;
    Engine::Ref<Engine::Button> rightBtn;
    Engine::Ref<Engine::Button> mapRewardBtn;
    Engine::Ref<Engine::Node> mapRewardTip;
    Engine::Ref<Ui::Dialog> levelRewardDetail;
    Engine::Ref<Engine::Node> levelRewardContent;
    Engine::Ref<Ui::Dialog> switchMapDetail;
    MapListPage mapListPage;

    MapProgress progress;
    MapRewardLedger rewards;
    // The map that the switch dialog offers.
    GameData::MapItem userSwitchMap = GameData::MapItem::Map1;
    bool isUnlockNewMap = false;
};

}  // namespace Map
