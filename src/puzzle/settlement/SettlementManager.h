#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "puzzle/flow/FailType.h"
#include "puzzle/settlement/RunResult.h"

namespace Zumblo {

class ResultPanel;
class RevivePanel;

// Takes over when a run ends. A loss may be revived three times; a victory, a refused revive and a fourth
// loss lead to a result panel, which pays and from which the player leaves or tries the level again. The game
// stands still while a panel is open.
//
// The end of a run deletes its checkpoint, and in the same frame the run is paid for or, while a revive is on
// offer, owes what the loss pays; a revive saves the checkpoint again and owes nothing. So a game left or
// killed at any moment has either a run to continue or one paid for, once.
class SettlementManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void GameInit();
    // The revives of a run continued from its checkpoint go on from where it was left.
    void ContinueRevives(int used, bool isAdUsed);
    int ReviveCount() const { return currentReviveCount; }
    bool IsAdReviveUsed() const { return isAdRevive; }
    // `type` counts for a loss.
    void OpenDetail(bool victory, FailType type);

private:
    void ReviveUseDiamond();
    void ReviveUseAd();
    void CancelRevive();
    void SuccessRevive();
    int RevivePrice() const;

    void SettleLoss();
    void OpenSettlementDetail();
    void TakeExtraRewards();
    void CloseSettlementDetail();
    void RestartGame();
    void ClosePanel();
    void ShieldFor(float realSeconds, Engine::Callback then);

    Engine::Ref<ResultPanel> victoryDetail;
    Engine::Ref<ResultPanel> failDetail;
    Engine::Ref<RevivePanel> reviveDetail;
    Engine::Ref<Engine::Node> restartBtn;
    Engine::Ref<Engine::Node> shield;

    Engine::Ref<ResultPanel> currentDetail;
    std::optional<RunResult> result;
    FailType failType = FailType::Full;
    int currentReviveCount = 0;
    // This run's one free revive is used.
    bool isAdRevive = false;
};

}  // namespace Zumblo
