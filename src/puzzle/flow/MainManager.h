#pragma once

#include "core/Singleton.h"
#include "engine/motion/Tween.h"

namespace Asset {
class EnergyManager;
}
namespace Engine {
class Button;
}
namespace MainTab {
class TabCallback;
}
namespace Manager {
class QuitGameManager;
}
namespace Ui {
class Dialog;
}

namespace Main {

// The home screen's main tab, and the way into a run and out of it. The home screen and the puzzle scene are
// two groups of one scene, which it swaps behind a transition.
class MainManager : public Singleton<MainManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // Offers to continue an unfinished run, or else starts a new one.
    void GameStart();
    // These two cost energy.
    void ContinueGame();
    void RestartGame();
    // Enters the selected level.
    void LoadZumbloLevel();
    // Begins the lost level afresh.
    void SettlementRestartGame();
    void GotoMain();

    // The parent of a run's pooled units and effects.
    Engine::Ref<Engine::Node> ResourceParent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OpenMainEvent();
    void HandleHomeMenu(bool isShow);
    void OpenContinueDetail();
    void LockStartButtons();
    void PlaceLevel();
    // The map's story, or the tutorial.
    void Introduce();
    void ShowPuzzle(bool isShown);
    void ClearBattlefield();
    void OpenQuitGameDetail();

    Engine::Ref<MainTab::TabCallback> mainEntrance;
    Engine::Ref<Ui::Dialog> continueDetail;
    Engine::Ref<Engine::Button> startBtn;
    Engine::Ref<Engine::Button> continueBtn;
    Engine::Ref<Engine::Button> restartBtn;
    Engine::Ref<Engine::Node> leftHandle;
    Engine::Ref<Engine::Node> rightHandle;
    Engine::Ref<Asset::EnergyManager> energyManager;
    Engine::Ref<Engine::Node> mainTeamList;
    Engine::Ref<Engine::Node> mainObject;
    Engine::Ref<Engine::Node> zumbloObject;
    Engine::Ref<Engine::Node> currentLevel;
    Engine::Tween homeMenuSequence;
    Engine::Ref<Manager::QuitGameManager> quitGameManager;
    bool isOpenQuitGameDetail = false;
};

}  // namespace Main
