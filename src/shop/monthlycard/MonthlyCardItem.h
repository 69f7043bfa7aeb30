#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Store::MonthlyCard {

struct MonthlyCardInfo;

// One card's cell. Its daily rewards can be claimed once a local calendar day, on the game's time; a day that
// begins in play opens the claim at once.
class MonthlyCardItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The cell keeps a pointer to the card.
    void Init(const MonthlyCardInfo& info);

private:
    void InitReceiveState();
    void ReceiveVipReward();

    Engine::Ref<Engine::Button> receiveBtn;
    Engine::Ref<Engine::Node> received;
    Engine::Ref<Engine::Node> buyRewardParent;
    Engine::Ref<Engine::Node> dailyRewardParent;

    const MonthlyCardInfo* data = nullptr;
};

}  // namespace Store::MonthlyCard
