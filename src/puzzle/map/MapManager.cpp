#include "puzzle/map/MapManager.h"

#include "core/audio/Audio.h"
#include "core/audio/AudioManager.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "puzzle/level/TempMapLevel.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;
using GameData::LocalData;

namespace Map {

namespace {

constexpr float kNewLevelTipDelay = 1;

}  // namespace

void MapManager::OnCreate() {
    Singleton::OnCreate();
    progress.Load(MapData());
}

void MapManager::OnStart() { Audio::AudioManager::Instance()->SetBackground(GameData::SceneType::Main); }

const Zumblo::Level::MapLevelInfo& MapManager::SelectLevelInfo() const {
    return MapInfo().mapConfig.configList.at(SelectedLevel());
}

void MapManager::UnlockNewLevel() {
    if (!LocalData::IsCompletedGuide()) LocalData::CompletedGuide();
    if (progress.Win()) isUnlockNewMap = true;
}

void MapManager::UnlockNewMapState() {
    if (!std::exchange(isUnlockNewMap, false)) return;
    Audio::Play(Audio::AudioType::NewMap);
    After(kNewLevelTipDelay, [] { Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::NewLevel); });
}

void MapManager::SetMapTempInfo() {
    if (const auto checkpoint = TempMapLevel::Load())
        progress.Select({checkpoint->mapItem, checkpoint->mapIndex});
}

void MapManager::DeleteTempInfo() { LocalData::DeleteGlobalKey(Key::TempMapLevel); }

}  // namespace Map
