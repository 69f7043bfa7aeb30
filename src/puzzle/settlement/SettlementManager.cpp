/*
 * Leads a run from its end to the main screen, a restart or a revive. A victory is paid at once
 * and its panel follows after a short delay; a loss first goes through the revive offer while
 * revives remain, then is paid and shown. The result is built when the run ends and read by each
 * later step, so nothing here may run before OpenDetail has set it. Two separate time holds, one
 * for the offer and one for the result, have to be released by the step that leaves their panel.
 */
#include "puzzle/settlement/SettlementManager.h"

#include <algorithm>

#include "core/audio/Audio.h"
#include "core/flow/TimeHolds.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Canvas.h"
#include "puzzle/board/PoolManager.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/settlement/ResultPanel.h"
#include "puzzle/settlement/RevivePanel.h"
#include "puzzle/talents/TalentManager.h"
#include "ui/settings/SettingManager.h"

using namespace Engine;
using Ads::AdsManager;
using Audio::AudioType;
using Manager::TimeHold;
using Manager::TimeHolds;
using Zumblo::Level::LevelManager;
using Zumblo::Talent::TalentManager;

namespace Zumblo {
namespace {

constexpr int ReviveNeedDiamond = 30;
constexpr int MaxReviveCount = 3;
constexpr float kFreezeSeconds = 30;
constexpr float kFreezeSecondsPerRevive = 10;
constexpr float kPieceAfterReviveSeconds = 2;
constexpr float kVictoryDelay = 1;
constexpr float kLeaveDelay = 1;

// None of these may restart time or bring a piece behind a result panel.
void DismissRunDialogs() {
    GameManager::Instance()->DismissPauseDetail();
    Setting::SettingManager::Instance()->DismissDetail();
    TalentManager::Instance()->Dismiss();
    ZumbloManager::Instance()->CancelSelectSkill();
}

}  // namespace

void SettlementManager::Bind(Binder& bind) {
    bind.Field("victoryDetail", victoryDetail);
    bind.Field("failDetail", failDetail);
    bind.Field("reviveDetail", reviveDetail);
    bind.Field("restartBtn", restartBtn);
    bind.Field("shield", shield);
    bind.Action("ReviveUseDiamond", &SettlementManager::ReviveUseDiamond);
    bind.Action("ReviveUseAd", &SettlementManager::ReviveUseAd);
    bind.Action("CancelRevive", &SettlementManager::CancelRevive);
    bind.Action("TakeExtraRewards", &SettlementManager::TakeExtraRewards);
    bind.Action("CloseSettlementDetail", &SettlementManager::CloseSettlementDetail);
    bind.Action("RestartGame", &SettlementManager::RestartGame);
}

// Sets the count back to 0, so for a continued run ContinueRevives has to come after this.
void SettlementManager::GameInit() { ContinueRevives(0, false); }

void SettlementManager::ContinueRevives(int used, bool isAdUsed) {
    // Keeps the revives left between 0 and 3: a count of 5 becomes 3, and the next loss is settled
    // without an offer.
    currentReviveCount = std::clamp(used, 0, MaxReviveCount);
    isAdRevive = isAdUsed;
}

void SettlementManager::OpenDetail(bool victory, FailType type) {
    if (victory) {
        Map::MapManager::Instance()->UnlockNewLevel();
        LevelManager::Instance()->ReduceDifficultyValue(true);
        result.emplace(true);
        // Paid before the delay, so leaving the game during that second costs the player nothing.
        result->GrantNormalRewards();
        return ShieldFor(kVictoryDelay, [this] { OpenSettlementDetail(); });
    }
    result.emplace(false);
    // No Revive hold has been taken on this path, so there is none to release.
    if (currentReviveCount >= MaxReviveCount) return SettleLoss();
    result->Owe();
    TimeHolds::Hold(TimeHold::Revive);
    // Kept for SuccessRevive, which runs only after the player has chosen.
    failType = type;
    reviveDetail->Open({RevivePrice(), MaxReviveCount - currentReviveCount, !isAdRevive},
                       [this] { CancelRevive(); });
}

// Rises with each revive used: 30, 60, then 90 diamonds. The count changes only in SuccessRevive,
// so the price on the panel is the one that is charged.
int SettlementManager::RevivePrice() const { return ReviveNeedDiamond * (currentReviveCount + 1); }

void SettlementManager::ReviveUseDiamond() {
    Asset::AssetManager::Instance()->AssetConsumptionDiamond(RevivePrice(), [this] { SuccessRevive(); });
}

void SettlementManager::ReviveUseAd() {
    AdsManager::Instance()->ShowRewardedAd([this] {
        // Set first, because SuccessRevive ends by saving the run.
        isAdRevive = true;
        SuccessRevive();
    });
}

// Both ways to pay end here. The order matters at two points: the freeze uses the count before it
// goes up, and the save comes last, once the count is raised and the debt is cancelled.
void SettlementManager::SuccessRevive() {
    ZumbloManager& board = *ZumbloManager::Instance();
    GameManager& game = *GameManager::Instance();
    // Only a loss of this type empties the board; after any other the pieces stay where they are.
    if (failType == FailType::Full) board.ClearAllZumblo();
    Castle::Instance()->Revive();
    // Lasts 30 s after the first revive, 40 s after the second and 50 s after the third.
    Enemy::EnemyManager::Instance()->FreezeAllEnemies(kFreezeSeconds +
                                                      kFreezeSecondsPerRevive * currentReviveCount);
    // A picker that the loss interrupted brings the next piece itself.
    if (!TalentManager::Instance()->IsOpen()) board.InvokeSpawnNewZumblo(kPieceAfterReviveSeconds);
    TimeHolds::Release(TimeHold::Revive);
    ++currentReviveCount;
    reviveDetail->Close();
    game.Revive();
    Setting::SettingManager::Instance()->ShowVirtualKeyboard();
    RunResult::CancelOwed();
    LevelManager::Instance()->SaveTempMapData();
}

// Reached by the player's refusal and by the end of the countdown. Closing the panel stops the
// countdown, so a refusal isn't followed by a second settlement when time would have run out.
void SettlementManager::CancelRevive() {
    reviveDetail->Close();
    // SettleLoss takes the Result hold within the same call, so game time gets no frame to run
    // between the two panels.
    TimeHolds::Release(TimeHold::Revive);
    SettleLoss();
}

void SettlementManager::SettleLoss() {
    result->GrantNormalRewards();
    OpenSettlementDetail();
}

void SettlementManager::OpenSettlementDetail() {
    const bool isVictory = result->isVictory;
    DismissRunDialogs();
    TimeHolds::Hold(TimeHold::Result);
    Audio::Play(isVictory ? AudioType::ZumbloVictory : AudioType::ZumbloFail);
    // Remembered because ClosePanel has to close the panel that was opened, whichever it was.
    currentDetail = isVictory ? victoryDetail : failDetail;
    currentDetail->Open(*result);
    if (!isVictory) LevelManager::Instance()->StopSpawn();
}

void SettlementManager::TakeExtraRewards() {
    AdsManager::Instance()->ShowRewardedAd([this] {
        // Both steps wait for the ad's callback; until it comes the panel stays open and nothing
        // is granted.
        result->GrantExtraRewards();
        CloseSettlementDetail();
    });
}

void SettlementManager::CloseSettlementDetail() {
    ClosePanel();
    // Time stays held for this second, while the panel fades out in 0.2 s, and is released just
    // before the change to the main screen.
    ShieldFor(kLeaveDelay, [] {
        TimeHolds::Release(TimeHold::Result);
        Main::MainManager::Instance()->GotoMain();
    });
}

void SettlementManager::RestartGame() {
    AdsManager::Instance()->ShowRewardedAd([this] {
        LevelManager::Instance()->ReduceDifficultyValue(false);
        ClosePanel();
        TimeHolds::Release(TimeHold::Result);
        Main::MainManager::Instance()->SettlementRestartGame();
        Pool::PoolManager::Instance()->UnSpawnZumbloBlocks();
    });
}

void SettlementManager::ClosePanel() {
    Audio::Play(AudioType::Click);
    currentDetail->Close();
}

// While no panel covers the finished run, its pause dialog would offer a second way home.
void SettlementManager::ShieldFor(float realSeconds, Callback then) {
    shield->SetActive(true);
    shield->Require<Canvas>().BringToFront();
    // Counted in real time, since the Result hold is still on when the player leaves. The shield
    // goes down before the next step runs, so it never lies over a panel which that step opens.
    AfterReal(realSeconds, [this, then = std::move(then)] {
        shield->SetActive(false);
        then();
    });
}

}  // namespace Zumblo
