/*
 * Keeps the state of a run and moves it from start to end. StartGame resets the counts, readies
 * the other managers and loads the map; GameOver settles the run, while ExitGame stops it without
 * a settlement. SetIsStart is the one place that changes the running flag, and it passes each
 * change on to the touch surface. Experience goes through AddExp to SetZumbloLevel, which also
 * refreshes the display.
 */
#include "puzzle/flow/GameManager.h"

#include "core/audio/Audio.h"
#include "core/flow/TimeHolds.h"
#include "core/save/LocalData.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/input/TouchControl.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/settlement/SettlementManager.h"
#include "puzzle/talents/TalentManager.h"
#include "soldiers/SoldierManager.h"
#include "ui/kit/Dialog.h"
#include "ui/settings/SettingManager.h"
#include "ui/story/DialogueManager.h"

using namespace Engine;
using GameData::LocalData;
using Manager::TimeHold;
using Manager::TimeHolds;

namespace Zumblo {
namespace {

constexpr int kFirstLevelExp = 20;
constexpr int kExpPerLevel = 5;
// Until the guide is completed, each gain counts as this much, whatever its size.
constexpr float kTutorialExp = 5;
constexpr Vec2 kStarPunch{0.6f, 0.6f};
constexpr float kStarPunchSeconds = 0.5f;

}  // namespace

void GameManager::Bind(Binder& bind) {
    bind.Field("GamePanel", GamePanel);
    bind.Field("SettlementManager", SettlementManager);
    bind.Field("pauseDetail", pauseDetail);
    bind.Field("homeBtn", homeBtn);
    bind.Field("zumbloLevelText", zumbloLevelText);
    bind.Field("expProgress", expProgress);
    bind.Action("OpenPauseDetail", &GameManager::OpenPauseDetail);
    bind.Action("ClosePauseDetail", &GameManager::ClosePauseDetail);
    bind.Action("GoHome", &GameManager::GoHome);
}

void GameManager::Init() {
    SetIsStart(false);
    DefeatCount = 0;
    SetZumbloLevel(0, 0);
}

void GameManager::StartGame() {
    Init();
    ::Soldier::SoldierManager::Instance()->UpdateBattleList();
    // Has to follow Init, which clears the flag.
    SetIsStart(true);
    Talent::TalentManager::Instance()->GameInit();
    SettlementManager->GameInit();
    ZumbloManager::Instance()->GameInit();
    Audio::Play(Audio::AudioType::GameStart);
    Level::LevelManager::Instance()->LoadMap();
}

void GameManager::GameOver(bool isVictory, FailType type) {
    // If the portal and the castle fall close together, the first result stands and the second
    // call does nothing.
    if (!isStart) return;
    SetIsStart(false);
    Map::MapManager& maps = *Map::MapManager::Instance();
    // A run that has ended can't be continued. A revive saves its checkpoint again.
    maps.DeleteTempInfo();
    if (isVictory && maps.IsMapLastLevel())
        Dialogue::DialogueManager::Instance()->ShowOnce(EnumName(maps.SelectedMap()) + "_End");
    Level::LevelManager::Instance()->UpdateHighestLevel();
    SettlementManager->OpenDetail(isVictory, type);
    Setting::SettingManager::Instance()->HideVirtualKeyboard();
}

// Opens no settlement. With the flag cleared, a GameOver that comes later returns at once.
void GameManager::ExitGame() {
    SetIsStart(false);
    // Neither the home screen nor the base has a run to pause.
    TimeHolds::ReleaseRun();
    Setting::SettingManager::Instance()->HideVirtualKeyboard();
}

void GameManager::SetIsStart(bool value) {
    isStart = value;
    // There may be no touch surface yet. It catches up when it is enabled, by asking IsRunGoing.
    if (const auto surface = Setting::TouchControl::Instance()) surface->HandleTouchState(value);
}

float GameManager::NeededExp() const {
    // Level 0 needs 20 to rise, level 1 needs 25 and level 4 needs 4 * 5 + 20 = 40.
    return static_cast<float>(nowZumbloLevel) * kExpPerLevel + kFirstLevelExp;
}

bool GameManager::AddExp(float value, bool isUpgrade) {
    // Tested before the tutorial's fixed amount is put in, so an empty gain earns nothing there
    // either.
    if (value <= 0) return false;
    const float exp = nowZumbloExp + (LocalData::IsCompletedGuide() ? value : kTutorialExp);
    // Without an upgrade the experience may grow past the need. It is kept in full, and the bar
    // just stays full.
    if (!isUpgrade || exp < NeededExp()) {
        SetZumbloLevel(nowZumbloLevel, exp);
        return false;
    }
    // Both arguments are worked out before the level changes, so the old level's need is taken
    // off. At level 0 with 18, a gain of 7 makes 25: the level becomes 1 with 5 left over, and the
    // bar shows 5 / 25. A rest that would be enough for yet another level waits for the next gain.
    SetZumbloLevel(nowZumbloLevel + 1, exp - NeededExp());
    Tweens::PunchScale(*zumbloLevelText->GetNode().Parent(), kStarPunch, kStarPunchSeconds).RealTime();
    Castle::Instance()->RestoreByLevelUp();
    return true;
}

void GameManager::SetZumbloLevel(int level, float exp) {
    // Stored before the bar is filled, because NeededExp reads it.
    nowZumbloLevel = level;
    nowZumbloExp = exp;
    zumbloLevelText->SetText(std::to_string(level));
    expProgress->fillAmount = Clamp01(exp / NeededExp());
}

void GameManager::OpenPauseDetail() {
    // A run that has just been won must not be left before it has paid.
    homeBtn->SetActive(LocalData::IsCompletedGuide() && isStart);
    pauseDetail->Open();
    TimeHolds::Hold(TimeHold::PauseDialog);
    Setting::SettingManager::Instance()->HideVirtualKeyboard();
}

void GameManager::ClosePauseDetail() {
    // Time stays held until the dialog has finished closing, so the run doesn't move on behind it.
    pauseDetail->Close([this] {
        // Not after a screen that took the dialog's place.
        if (!TimeHolds::IsHeld(TimeHold::PauseDialog)) return;
        TimeHolds::Release(TimeHold::PauseDialog);
        Setting::SettingManager::Instance()->ShowVirtualKeyboard();
    });
}

void GameManager::DismissPauseDetail() {
    // Released before the dialog closes. A ClosePauseDetail still under way then finds no hold,
    // and leaves the keyboard hidden for the screen that follows.
    TimeHolds::Release(TimeHold::PauseDialog);
    pauseDetail->Close();
}

void GameManager::GoHome() {
    // The run stops here, so that it can't be lost, and its checkpoint with it, behind the transition.
    ExitGame();
    // A talent picker that opened behind the transition would stop time on the home screen.
    ZumbloManager::Instance()->CancelSelectSkill();
    DismissPauseDetail();
    Main::MainManager::Instance()->GotoMain();
}

}  // namespace Zumblo
