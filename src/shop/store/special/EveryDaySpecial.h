#pragma once

#include "engine/scene/Component.h"
#include "shop/store/special/EveryDaySpecialState.h"
#include "shop/store/special/SpecialData.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Store::Special {

// Six offers of the shop, each bought once for coins or diamonds. They are drawn again at each local midnight
// that passes in play and on demand; the first refresh of a day is free and the others cost diamonds. A day
// found at start-up only makes the refresh free again: the offers of the last drawing stay.
class EveryDaySpecial : public Engine::Component {
public:
    static constexpr int RefreshEveryDaySpecialDiamond = 10;
    static constexpr int kSlots = 6;

    void Bind(Engine::Binder& bind) override;

    const EveryDaySpecialState& State() const { return state; }
    void Refresh();
    void Buy(int slot);

private:
    void OnCreate() override;
    void OnStart() override;

    void RefreshEveryDaySpecialCommodityInfo();
    void RefreshEveryDaySpecialCommodityItem();
    void ShowCell(Engine::Node& cell, int slot, const SpecialInfo& info);
    void ShowRefreshCost();
    // Shows and sounds that the six offers are new.
    void PopCells();
    void StartMidnightCountdown();
    void Save() const;

    std::string specialTable;
    Engine::Ref<Engine::Node> content;
    Engine::Ref<Engine::Button> refreshBtn;
    Engine::Ref<Engine::Label> refreshCost;
    Engine::Ref<Engine::Label> countdownText;

    SpecialData data;
    EveryDaySpecialState state;
    Ui::Countdown refreshCountdown;
};

}  // namespace Store::Special
