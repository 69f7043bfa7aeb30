#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "shop/everyday/DataManager.h"
#include "shop/everyday/PackTabType.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Store::EveryDay {

struct NewcomerPackDetailData;

// The card of one pack: its rewards, the button that takes it and the takes that are left.
class EveryDayPackItemView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The card keeps a pointer to the pack.
    void Init(const NewcomerPackDetailData& pack, PackTabType tab);

    const NewcomerPackDetailData& Data() const { return *data; }
    bool IsSoldOut() const;
    int Remaining() const;
    // Counts a take that was paid with others, and saves it.
    void CountTake();

    // After each take that it counted.
    Engine::Event<> onTaken;

private:
    void InitCountDailyData();
    void ShowPrice();
    void RefreshStateUi();
    void NotifyTipsData(bool show);
    // Whether the limit is a day's, rather than for ever.
    bool IsDaily() const;

    void Take();
    void LookAds();
    void ReceiveReward();

    Engine::Ref<Engine::Label> titleTv;
    Engine::Ref<Engine::Node> rewardContent;
    Engine::Ref<Engine::Label> messageTv;
    // The word on the button or, in its place, the price in diamonds.
    Engine::Ref<Engine::Label> priceTv;
    Engine::Ref<Engine::Label> diamondPriceTv;
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Engine::Button> adsBuyBtn;
    Engine::Ref<Engine::Node> boughtGo;

    PackTabType tabType = PackTabType::Newcomer;
    const NewcomerPackDetailData* data = nullptr;
    CountDailyData countDailyData;
};

}  // namespace Store::EveryDay
