/*
 * Leads from the home screen into a run and back. GameStart either offers the checkpoint or starts
 * afresh; both ways pass through the energy manager, then LoadZumbloLevel, which swaps the screens
 * and builds the level during a transition. GotoMain undoes this: it hides the puzzle, empties the
 * battlefield and destroys the level. The start buttons are held from the moment a run is granted,
 * and freed again on the way back.
 */
#include "puzzle/flow/MainManager.h"

#include "core/ResourceManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/LocalData.h"
#include "economy/AssetManager.h"
#include "economy/EnergyManager.h"
#include "engine/base/ContentError.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Input.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/level/TempMapLevel.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/settlement/RunResult.h"
#include "puzzle/units/CharaAttr.h"
#include "soldiers/cards/SoldierBattleCard.h"
#include "ui/home/TabCallback.h"
#include "ui/shell/MenuManager.h"
#include "ui/shell/QuitGameManager.h"
#include "ui/story/DialogueManager.h"
#include "ui/story/NoviceGuide.h"

using namespace Engine;
using Audio::AudioManager;
using GameData::LocalData;
using Manager::ResourceManager;
using Map::MapManager;
using Ui::MenuManager;
using Zumblo::GameManager;

namespace Main {
namespace {

constexpr float kMenuSlideSeconds = 0.3f;

}  // namespace

void MainManager::Bind(Binder& bind) {
    bind.Field("mainEntrance", mainEntrance);
    bind.Field("continueDetail", continueDetail);
    bind.Field("startBtn", startBtn);
    bind.Field("continueBtn", continueBtn);
    bind.Field("restartBtn", restartBtn);
    bind.Field("leftHandle", leftHandle);
    bind.Field("rightHandle", rightHandle);
    bind.Field("energyManager", energyManager);
    bind.Field("mainTeamList", mainTeamList);
    bind.Field("mainObject", mainObject);
    bind.Field("zumbloObject", zumbloObject);
    bind.Field("ResourceParent", ResourceParent);
    bind.Action("GameStart", &MainManager::GameStart);
    bind.Action("ContinueGame", &MainManager::ContinueGame);
    bind.Action("RestartGame", &MainManager::RestartGame);
}

void MainManager::OnCreate() {
    Singleton::OnCreate();
    mainEntrance->SetCallback([this] { OpenMainEvent(); }, [this] { HandleHomeMenu(false); });
}

// A run lost and left at its revive offer is over, and this launch pays for it.
void MainManager::OnStart() { Zumblo::RunResult::PayOwed(); }

void MainManager::OnUpdate() {
    if (Input::KeyPressed(KeyCode::Escape)) OpenQuitGameDetail();
}

void MainManager::OpenMainEvent() {
    Asset::AssetManager::Instance()->SwitchMainAsset();
    HandleHomeMenu(true);
    Soldier::SoldierBattleCard::ShowTeam(*mainTeamList);
}

void MainManager::HandleHomeMenu(bool isShow) {
    // Built on the first call and then reused: KeepAlive lets it play again after it has finished,
    // and Paused leaves the direction to the last line. All parts are inserted at 0, so both
    // handles slide and fade together.
    if (!homeMenuSequence) {
        homeMenuSequence = Tweens::Sequence(*this).RealTime().KeepAlive().Paused();
        for (Node* menu : {leftHandle.Get(), rightHandle.Get()}) {
            homeMenuSequence.Insert(0, Tweens::MoveX(*menu, 0, kMenuSlideSeconds))
                .Insert(0, Tweens::Fade(menu->Require<CanvasGroup>(), 1, kMenuSlideSeconds));
        }
    }
    isShow ? homeMenuSequence.PlayForward() : homeMenuSequence.PlayBackwards();
}

// Without a checkpoint to load there is nothing to offer, so the run starts without the dialog.
void MainManager::GameStart() { Map::TempMapLevel::Load() ? OpenContinueDetail() : RestartGame(); }

void MainManager::OpenContinueDetail() {
    // LockStartButtons held these two for the last run, and GotoMain frees only the start button.
    continueBtn->isHeld = restartBtn->isHeld = false;
    continueDetail->Open();
}

void MainManager::LockStartButtons() {
    continueDetail->Close();
    // Holds all three, so that a second press during the transition can't start another run.
    startBtn->isHeld = continueBtn->isHeld = restartBtn->isHeld = true;
}

void MainManager::RestartGame() {
    // Runs only if the energy manager grants the start. Until then the checkpoint is untouched, so
    // a refused start doesn't cost the player the unfinished run.
    const auto start = [this] {
        Audio::Play(Audio::AudioType::Start);
        LockStartButtons();
        MapManager::Instance()->DeleteTempInfo();
        LoadZumbloLevel();
    };
    energyManager->StartGame(start, [this] { continueDetail->Close(); });
}

void MainManager::ContinueGame() {
    const auto resume = [this] {
        LockStartButtons();
        // Comes before the loading, since PlaceLevel asks the map manager which model to build.
        MapManager::Instance()->SetMapTempInfo();
        LoadZumbloLevel();
    };
    energyManager->ContinueGame(resume, [this] { continueDetail->Close(); });
}

void MainManager::LoadZumbloLevel() {
    AudioManager::Instance()->StopBackground();
    // Introduce is the second callback because the tutorial is added to the level that PlaceLevel
    // creates.
    MenuManager::Instance()->OpenTransitionsAnim([this] { PlaceLevel(); }, [this] { Introduce(); });
}

void MainManager::Introduce() {
    if (LocalData::IsCompletedGuide()) {
        Dialogue::DialogueManager::Instance()->ShowOnce(EnumName(MapManager::Instance()->SelectedMap()) +
                                                        "_Start");
    } else {
        // The guide is a component of the level's node, so it goes when GotoMain destroys the
        // level.
        currentLevel->Add<Guide::NoviceGuide>();
    }
}

void MainManager::PlaceLevel() {
    // Must come before the level is built: GameManager doesn't exist until the puzzle scene has
    // been shown for the first time.
    ShowPuzzle(true);
    const std::string& model = MapManager::Instance()->MapInfo().mapModel;
    const Template* level = ResourceManager::GetZumbloLevel(model);
    if (!level) throw ContentError("no level template \"" + model + "\"");
    currentLevel = Instantiate(*level, *zumbloObject);
}

// Restarts in place. The level's node is kept, and the energy manager isn't asked.
void MainManager::SettlementRestartGame() {
    MenuManager::Instance()->OpenTransitionsAnim([this] {
        // Clearing comes before the restart, or it would wipe the counts and units of the new run.
        ClearBattlefield();
        MapManager::Instance()->DeleteTempInfo();
        Zumblo::Level::LevelManager::Instance()->RestartLevel();
    });
}

void MainManager::GotoMain() {
    AudioManager::Instance()->StopBackground();
    MenuManager::Instance()->OpenTransitionsAnim([this] {
        startBtn->isHeld = false;
        ShowPuzzle(false);
        // GoHome has already done this ahead of the transition. Here it covers callers that come
        // straight to GotoMain with a run still going.
        GameManager::Instance()->ExitGame();
        ClearBattlefield();
        currentLevel->Destroy();
        MapManager::Instance()->UnlockNewMapState();
    });
    // Going home ends the tutorial for good, even if its run wasn't won. The next run then uses
    // the normal health, experience and story.
    if (!LocalData::IsCompletedGuide()) LocalData::CompletedGuide();
}

void MainManager::ShowPuzzle(bool isShown) {
    AudioManager::Instance()->SetBackground(isShown ? GameData::SceneType::Zumblo
                                                    : GameData::SceneType::Main);
    mainObject->SetActive(!isShown);
    zumbloObject->SetActive(isShown);
    Asset::AssetManager::Instance()->HandleAsset(isShown);
}

void MainManager::ClearBattlefield() {
    Zumblo::ZumbloManager::Instance()->Reset();
    GameManager::Instance()->Init();
    for (Node* child : ResourceParent->Children()) {
        // Units are reset before they are hidden, because the pool hands them out again. Children
        // without a CharaAttr are just hidden.
        if (auto* unit = child->Get<Zumblo::Soldier::CharaAttr>()) unit->ResetModel();
        child->SetActive(false);
    }
}

void MainManager::OpenQuitGameDetail() {
    // The exchange sets the flag and gives its old value, so pressing Escape again while the
    // dialog is open does nothing. The callback given to Init clears it.
    if (std::exchange(isOpenQuitGameDetail, true)) return;
    // Created on first use and kept for later openings.
    if (!quitGameManager) {
        quitGameManager = Instantiate(*ResourceManager::GetUiItem("QuitGameManager"), GetNode())
                              .Require<Manager::QuitGameManager>();
        quitGameManager->Init([this] { isOpenQuitGameDetail = false; });
    }
    quitGameManager->OpenDetail();
}

}  // namespace Main
