#pragma once

#include "core/Singleton.h"
#include "puzzle/flow/FailType.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Zumblo {

class SettlementManager;

// The state of a run: whether it is going, its own level and experience, its pause dialog and its end. It
// exists from the first time that the puzzle scene is shown.
class GameManager : public Singleton<GameManager> {
public:
    void Bind(Engine::Binder& bind) override;

    bool IsStart() const { return isStart; }
    // The same, for code that may run before there is a manager.
    static bool IsRunGoing() { return IsInitialized() && Instance()->isStart; }

    void StartGame();
    // Only the first call ends a run. `type` counts for a loss.
    void GameOver(bool isVictory, FailType type = FailType::Full);
    void Revive() { SetIsStart(true); }
    void ExitGame();
    // The run's counts and their display, as before a run.
    void Init();

    // Without `isUpgrade` the experience only gathers. Answers whether the level rose, by one at the most.
    bool AddExp(float value, bool isUpgrade);
    void SetZumbloLevel(int level, float exp);
    int NowZumbloLevel() const { return nowZumbloLevel; }
    float NowZumbloExp() const { return nowZumbloExp; }

    void OpenPauseDetail();
    void ClosePauseDetail();
    // Closes the pause dialog at once, for a screen that takes its place.
    void DismissPauseDetail();
    // Leaves the run from the pause dialog. Its checkpoint stays.
    void GoHome();

    Engine::Ref<Engine::Node> GamePanel;
    Engine::Ref<Zumblo::SettlementManager> SettlementManager;
    int DefeatCount = 0;

private:
    void SetIsStart(bool value);
    float NeededExp() const;

    Engine::Ref<Ui::Dialog> pauseDetail;
    Engine::Ref<Engine::Node> homeBtn;
    Engine::Ref<Engine::Label> zumbloLevelText;
    Engine::Ref<Engine::Image> expProgress;
    int nowZumbloLevel = 0;
    float nowZumbloExp = 0;
    bool isStart = false;
};

}  // namespace Zumblo
