#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Store::EveryDay {

struct DailyRechargeDetailData;
struct DailyRechargeTaskData;

// One card of the daily recharge. The nth card of the list belongs to the nth recorded day, whatever its
// date, and stays locked while there is no such day. The first card shares its claim with the first-recharge
// panel.
class RechargeItemView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The card keeps a pointer to the task.
    void Init(const DailyRechargeTaskData& task, Engine::DateTime today);

private:
    void InitData();
    void RefreshStateUi(Engine::DateTime today);
    void PayListener(std::int64_t today);
    void RefreshFirstState();
    void ReceiveRewardClickListener();
    bool IsFirst() const { return GetNode().SiblingIndex() == 0; }

    Engine::Ref<Engine::Label> titleTv;
    Engine::Ref<Engine::Label> progressGo;
    Engine::Ref<Engine::Node> rewardContent;
    Engine::Ref<Engine::Button> goBtn;
    Engine::Ref<Engine::Button> receiveBtn;
    Engine::Ref<Engine::Node> receivedGo;
    Engine::Ref<Engine::Node> noOpenGo;

    const DailyRechargeTaskData* data = nullptr;
    // The day's key and the manager's record of it, which is null while the card is locked.
    std::int64_t dateTime = 0;
    DailyRechargeDetailData* saveData = nullptr;
};

}  // namespace Store::EveryDay
