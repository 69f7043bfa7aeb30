#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/everyday/PackTabType.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Store::EveryDay {

class EveryDayPackItemView;
struct NewcomerPackDetailData;

// The offers dialog: a toggle and a page for each `PackTabType`. Its cards are bound once in a launch.
class EveryDayDialogView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void Init();

    Ui::Dialog& Dialog() const;
    // Shows the newcomer tab while it is on offer, else the discounts, from the top.
    void InitTabFist();
    void RefreshTipsState(PackTabType tab, bool hasTips);

private:
    // Answers the tab on which the dialog opens.
    PackTabType InitNewcomerPack();
    void InitToggleListener();
    void InitDailyRecharge();
    void InitDailyPack();
    void InitDailyDiscount();
    void ShowPacks(Engine::Node& list, const std::vector<NewcomerPackDetailData>& packs, PackTabType tab);

    bool NewcomerPackIsExpired() const;
    bool DailyRechargeIsExpired() const;
    void NewcomerPackCountDown();
    void ToggleChooseListener(bool isOn, int index);
    void ScrollToTop();
    std::vector<EveryDayPackItemView*> DiscountCards() const;
    void BuyAll();
    void RefreshBuyAll();
    Engine::Node& Tab(PackTabType tab) const { return tabContent->Child(static_cast<int>(tab)); }

    Engine::Ref<Engine::Node> tabContent;
    Engine::Ref<Engine::Node> content;
    Engine::Ref<Engine::Node> newcomerPackContent;
    Engine::Ref<Engine::Node> rechargeContent;
    Engine::Ref<Engine::Node> dailyPackContent;
    Engine::Ref<Engine::Node> dailyDiscountContent;
    Engine::Ref<Engine::Label> newcomerPackTimeTv;
    Engine::Ref<Engine::Button> dailyDiscountBuyAllBtn;
    Engine::Ref<Engine::Label> dailyDiscountBuyAllLeft;
    Engine::Ref<Engine::Node> dailyDiscountBuyAllDone;

    int defaultTabIndex = 0;
    int nowIndex = -1;
};

}  // namespace Store::EveryDay
