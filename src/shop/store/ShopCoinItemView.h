#pragma once

#include "engine/scene/Component.h"
#include "shop/store/CommodityInfo.h"
#include "shop/store/FreeRewardState.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Store {

// The cell of one coin offer. One that is bought costs diamonds; a free one can be claimed a few times a day,
// with a wait between two claims, and counts on the shop's red dot while it is ready.
class ShopCoinItemView : public Engine::Component {
public:
    static constexpr float FreeRewardCountdown = 300;

    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The cell keeps a pointer to the offer.
    void Init(const CommodityInfo& info);

private:
    void InitFree();
    void Claim();
    // Claims left on the day of the last.
    int RemainingCount() const;
    void Grant();
    void ShowWait(float seconds);
    void ShowReady();
    void ShowDone();
    // Shows the new day's claims once the day has turned in play.
    void ShowNewDay();

    Engine::Ref<Engine::Label> numTv;
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Engine::Label> costTv;
    Engine::Ref<Engine::Node> done;
    Engine::Ref<Engine::Node> countdown;
    Engine::Ref<Engine::Label> countdownTv;
    Engine::Ref<Engine::Node> tip;

    const CommodityInfo* data = nullptr;
    FreeRewardState state;
    bool isReady = false;
    Ui::Countdown receiveTime;
};

}  // namespace Store
