#pragma once

#include "core/Singleton.h"
#include "engine/motion/Tween.h"
#include "shop/store/CommodityInfo.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Ui {
class Dialog;
class RedDot;
}  // namespace Ui

namespace Store {

// Saves diamonds for the player: every bonus taken drops some in. From `openNum` on the bank can be taken,
// which pays out all it holds, and from `maxNum` on it takes no more. It is an offer taken directly, so it
// may be taken as often a local day as the shop's own (`offer.dailyCount`), and its takes are counted where
// the shop counts them; once they are used up its panel counts down to the day on which it opens again.
class PiggyBank : public Singleton<PiggyBank> {
public:
    // What each bonus taken drops in.
    static constexpr int kDiamondsPerBonus = 30;

    void Bind(Engine::Binder& bind) override;

    // The last drop may overfill the bank; only a full one refuses.
    void AddDiamond(int num);
    // Pays out and empties the bank, whatever it holds.
    void OpenPiggyBank();

    int SavedDiamond() const { return savedDiamond; }
    bool CanOpen() const { return savedDiamond >= openNum; }
    // Holds enough, and has a take left today.
    bool CanTake() const;

    void OpenDetail();
    void CloseDetail();

    // The strip beside the entrance: its bar, and its "+n" for what came in since it last showed.
    void RefreshMainProgress();
    void ShowAddDiamondAnim();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The player takes the bank; it counts as an offer taken.
    void Take();
    void RefreshProgress();
    // Shows the take, or why there is none, as the bank's content and today's takes have it.
    void ShowTakeState();
    void ResetPiggyBank();
    // The strip plays only where the player sees the home screen.
    void ShowAddDiamondAnimWhenSeen();
    void LoadData();
    void SaveData() const;

    int savedDiamond = 0;
    int addNum = 0;
    int openNum = 525;
    int maxNum = 750;
    // Its `cost` is what a take records for the daily recharge: above 0, so that it earns the day's card.
    CommodityInfo offer{.commodityId = "PiggyBank", .buyType = BuyType::Direct, .cost = 5, .dailyCount = 1};
    bool isSetAllow = false;

    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Ui::RedDot> entranceTip;
    Engine::Ref<Engine::Node> getMoreTip;
    Engine::Ref<Engine::Node> openTip;
    Engine::Ref<Engine::Label> hintText;
    Engine::Ref<Engine::Label> getMoreText;
    // Stands in the take's place once today's takes are used up, with the time until they come back.
    Engine::Ref<Engine::Node> againTip;
    Engine::Ref<Engine::Label> againText;
    Engine::Ref<Engine::Label> contentDiamondText;
    Engine::Ref<Engine::Image> contentProgress;
    Engine::Ref<Engine::Node> lightIcon;
    Engine::Ref<Engine::Node> piggyIcon;
    // The home screen's side menu, which holds the entrance and the strip.
    Engine::Ref<Engine::Node> homeMenu;
    Engine::Ref<Engine::Node> addDiamondContent;
    Engine::Ref<Engine::Image> addDiamondProgress;
    Engine::Ref<Engine::Label> addDiamondText;

    Engine::Tween lightTween;
    Engine::Tween piggyTween;
    Ui::Countdown againCountdown;
};

}  // namespace Store
