/*
 * Ties the home screen's map controls to the player's progress and rewards. Progress holds the
 * selection and the frontier, rewards hold what waits to be taken, and the methods that change
 * either then redraw with RefreshMapInfo or RefreshRewardTip. The arrows step along the campaign,
 * while the map list jumps to another map after a confirming dialog. The selection made here is
 * what LevelManager reads when it sets a level up.
 */
#include "puzzle/map/MapManager.h"

#include "core/audio/Audio.h"
#include "core/audio/AudioManager.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/level/TempMapLevel.h"
#include "puzzle/map/MapInfoItem.h"
#include "puzzle/map/MapReward.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RowList.h"
#include "ui/review/GoogleInAppReview.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;
using GameData::LocalData;
using GameData::MapItem;

namespace Map {

namespace {

constexpr float kNewLevelTipDelay = 1;
// The player is asked for a review once the frontier is this far into a map.
constexpr int kReviewLevel = 3;

}  // namespace

void MapManager::Bind(Binder& bind) {
    bind.Field("mapInfoItem", mapInfoItem);
    bind.Field("leftBtn", leftBtn);
    bind.Field("rightBtn", rightBtn);
    bind.Field("mapRewardBtn", mapRewardBtn);
    bind.Field("mapRewardTip", mapRewardTip);
    bind.Field("levelRewardDetail", levelRewardDetail);
    bind.Field("levelRewardContent", levelRewardContent);
    bind.Field("switchMapDetail", switchMapDetail);
    mapListPage.Bind(bind);
    bind.Action("OpenMapDetail", &MapManager::OpenMapDetail);
    bind.Action("CloseMapDetail", &MapManager::CloseMapDetail);
    bind.Action("SwitchUserSetMap", &MapManager::SwitchUserSetMap);
    bind.Action("CloseSwitchMap", &MapManager::CloseSwitchMap);
    bind.Action("CloseLevelRewardList", &MapManager::CloseLevelRewardList);
}

void MapManager::OnCreate() {
    Singleton::OnCreate();
    progress.Load(MapData());
    rewards.Load();
}

void MapManager::OnStart() {
    Audio::AudioManager::Instance()->SetBackground(GameData::SceneType::Main);
    RefreshMapInfo();
    if (!LocalData::IsCompletedGuide()) Main::MainManager::Instance()->LoadZumbloLevel();

    for (const Map::MapInfo& map : MapData().mapList) {
        if (map.mapItem <= UnlockMap()) rewards.QueueUpTo(map, progress.LevelRecord(map.mapItem));
    }
    RefreshRewardTip();
    mapRewardBtn->onClick.Add(*this, [this] { PressRewardButton(); });
    leftBtn->onClick.Add(*this, [this] { SwitchMap(-1); });
    rightBtn->onClick.Add(*this, [this] { SwitchMap(1); });
}

const Zumblo::Level::MapLevelInfo& MapManager::SelectLevelInfo() const {
    // A selection beyond the map's list throws here instead of reading past its end.
    return MapInfo().mapConfig.configList.at(SelectedLevel());
}

void MapManager::SwitchMap(int offset) {
    Audio::Play(Audio::AudioType::SelectMap);
    // The bounds are kept by RefreshMapInfo, which hides the arrow that would leave the first
    // place or pass the frontier.
    progress.Move(offset);
    RefreshMapInfo();
}

void MapManager::UnlockNewLevel() {
    if (!LocalData::IsCompletedGuide()) LocalData::CompletedGuide();
    // SelectedLevel counts from 0 and the reward from 1, so a win at index 4 queues level 5. It
    // goes before progress.Win, while the selection is still the level just won.
    rewards.QueueAt(MapInfo(), SelectedLevel() + 1);
    RefreshRewardTip();
    // Winning a map's last level reports the map to the seven-day event on the way.
    if (progress.Win()) isUnlockNewMap = true;
    RefreshMapInfo();
}

void MapManager::UnlockNewMapState() {
    // The exchange clears the flag, so a new map is announced once, however often this is called.
    if (!std::exchange(isUnlockNewMap, false)) return;
    Audio::Play(Audio::AudioType::NewMap);
    After(kNewLevelTipDelay, [] { Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::NewLevel); });
    if (UnlockLevel() >= kReviewLevel && !LocalData::IsShowRevive())
        GoogleInAppReview::GetInstance()->OpenReview();
}

void MapManager::SetMapTempInfo() {
    // LoadForSelection accepts a checkpoint only when map and level match the selection, so the
    // saved place is selected before the run is continued. Without a checkpoint the selection
    // stays.
    if (const auto checkpoint = TempMapLevel::Load())
        progress.Select({checkpoint->mapItem, checkpoint->mapIndex});
    RefreshMapInfo();
}

// With the key gone, LoadForSelection finds nothing and the next run starts afresh.
void MapManager::DeleteTempInfo() { LocalData::DeleteGlobalKey(Key::TempMapLevel); }

void MapManager::RefreshHighest() { mapInfoItem->RefreshHighest(); }

void MapManager::RefreshMapInfo() {
    mapInfoItem->RefreshLevelInfo(Selection(), MapInfo());
    leftBtn->GetNode().SetActive(Selection() != MapLevelUserInfo{});
    // The map is compared before the level, so the first level of Map2 comes after every level of
    // Map1.
    rightBtn->GetNode().SetActive(Selection() < progress.Frontier());
}

void MapManager::RefreshRewardTip() { mapRewardTip->SetActive(rewards.HasWaiting()); }

void MapManager::PressRewardButton() {
    // The button has two uses: with rewards waiting it hands them out, otherwise it shows the
    // map's list.
    if (!rewards.HasWaiting()) return OpenLevelRewardList();
    Asset::AssetManager::Instance()->GetRewardList(rewards.TakeWaiting(), true);
    RefreshRewardTip();
}

bool MapManager::IsOpenDetail() const { return mapListPage.IsOpen() || levelRewardDetail->IsOpen(); }

void MapManager::OpenMapDetail() {
    if (IsOpenDetail()) return;
    // The page keeps the callback of its first Open, so it captures the manager alone, not the
    // selection of the moment.
    mapListPage.Open(MapData(), SelectedMap(), UnlockMap(), [this](MapItem map) { OpenSwitchMap(map); });
}

void MapManager::OpenSwitchMap(MapItem map) {
    if (map == SelectedMap()) return;
    if (map > UnlockMap()) return Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::MapLock);
    // Only remembered here; SwitchUserSetMap selects it, at the map's first level, once the player
    // agrees.
    userSwitchMap = map;
    Node& content = switchMapDetail->GetNode().At("Content");
    content.At<Label>("Title/Text").SetTerm(MapData().At(map).TitleTerm());
    content.At<Image>("Icon").sprite = MapData().At(map).levelIcon;
    switchMapDetail->Open();
}

void MapManager::SwitchUserSetMap() {
    CloseSwitchMap();
    progress.Select({userSwitchMap, 0});
    RefreshMapInfo();
    CloseMapDetail();
}

void MapManager::CloseSwitchMap() { switchMapDetail->Close(); }

void MapManager::OpenLevelRewardList() {
    if (IsOpenDetail()) return;
    levelRewardDetail->Open();
    Ui::ShowRows<MapReward>(*levelRewardContent, "Ui/MapReward", MapInfo().mapRewards,
                            [this](MapReward& row, const MapRewardInfo& reward) {
                                row.InitInfo(MapInfo(), reward, rewards.IsEarned(SelectedMap(), reward));
                            });
}

void MapManager::CloseLevelRewardList() { levelRewardDetail->Close(); }

}  // namespace Map
