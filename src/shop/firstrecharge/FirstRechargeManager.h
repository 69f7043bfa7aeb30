#pragma once

#include <cstdint>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Ui {
class Dialog;
class RedDot;
}  // namespace Ui

namespace Store::EveryDay {
struct DailyRechargeDetailData;
struct DailyRechargeTaskData;
}  // namespace Store::EveryDay

namespace Store::FirstRecharge {

// The first card of the daily recharge, shown as a panel of its own: it waits for the first offer taken
// directly, then offers its reward. Claimed here or on the card, it is gone from both, and the panel with its
// entrance goes. It needs the daily offers to be set up before its first frame.
class FirstRechargeManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void ReceiveReward();
    void GotoRecharge();
    void OpenDetail();
    void CloseDetail();

private:
    void OnStart() override;

    void Init();
    void PayListener(std::int64_t today);
    void RefreshState();
    void ReceiveDone();
    void BuildOpening();
    void HoldButtons(bool isHeld);
    void HoldClose(bool isHeld);

    Engine::Ref<Engine::Node> entrance;
    Engine::Ref<Ui::RedDot> tip;
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Node> rewardParent;
    Engine::Ref<Engine::Button> gotoRechargeBtn;
    Engine::Ref<Engine::Button> receiveRewardBtn;

    Engine::Tween openDetailAnim;
    bool isDone = false;
    // The manager's first record of the daily recharge, and the reward of its first day.
    EveryDay::DailyRechargeDetailData* saveData = nullptr;
    const EveryDay::DailyRechargeTaskData* baseData = nullptr;
};

}  // namespace Store::FirstRecharge
