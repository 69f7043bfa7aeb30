#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Store::MonthlyCard {

struct MonthlyCardInfo;

// One card's cell. Its daily rewards can be claimed once a local calendar day; whether they can is settled
// when the card is set up, so a day that begins in play waits for the next launch.
class MonthlyCardItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The cell keeps a pointer to the card.
    void Init(const MonthlyCardInfo& info);

private:
    // Whether a card last claimed then can be claimed now. A claim dated after today, which a clock set back
    // leaves, holds until its own day has passed, so that no day pays twice.
    static bool IsClaimable(Engine::DateTime lastClaim, Engine::DateTime now);
    void InitReceiveState();
    void ReceiveVipReward();

    Engine::Ref<Engine::Button> receiveBtn;
    Engine::Ref<Engine::Node> received;
    Engine::Ref<Engine::Node> buyRewardParent;
    Engine::Ref<Engine::Node> dailyRewardParent;

    const MonthlyCardInfo* data = nullptr;
    // When the claim was found open. A claim made after the clock is set back in play is dated no earlier, so
    // that the day on which it opened doesn't pay again.
    Engine::DateTime openedAt;
};

}  // namespace Store::MonthlyCard
