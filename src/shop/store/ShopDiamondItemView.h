#pragma once

#include "engine/scene/Component.h"
#include "shop/store/CommodityInfo.h"
#include "shop/store/FreeRewardState.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Store {

// The cell of one diamond offer. Each offer has a cell on the shop page and one in the diamond dialog, and
// the two show the same state. A free offer can be claimed a few times a day with a wait between claims; a
// pack is taken directly, and its first take is doubled. Only the page's cell counts on the shop's red dot
// and grants a taken pack, so that each happens once.
class ShopDiamondItemView : public Engine::Component {
public:
    static constexpr float FreeRewardCountdown = 300;

    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The cell keeps a pointer to the offer.
    void Init(const CommodityInfo& d, bool isD);

    // Grants a taken pack; on the page's cell.
    void ReceiveReward();
    // The pack was taken in either cell: the first take's badge goes, and the takes left today are shown.
    void ShowTaken();

    const CommodityInfo& Data() const { return *data; }
    bool IsReady() const;

private:
    // Shows the new day's takes once the day has turned in play.
    void ShowNewDay();
    void InitAdState();
    void InitDirectState();
    void RefreshAdCountdown(bool afterClaim);
    void RefreshRewardCount();
    void SetRemainingAdCountText();
    void RefreshAdState(ShopDiamondItemView* v, const std::string& id);
    void ShowReady();
    void Claim();

    Engine::Ref<Engine::Label> numTv;
    Engine::Ref<Engine::Label> priceTv;
    Engine::Ref<Engine::Label> countTv;
    Engine::Ref<Engine::Button> adBtn;
    Engine::Ref<Engine::Button> payBtn;
    Engine::Ref<Engine::Node> countdown;
    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Node> firstRecharge;
    Engine::Ref<Engine::Label> firstRechargeNumText;
    Engine::Ref<Engine::Node> adsContent;
    Engine::Ref<Engine::Node> payContent;
    Engine::Ref<Engine::Node> done;
    Engine::Ref<Engine::Node> tip;

    const CommodityInfo* data = nullptr;
    FreeRewardState freeRewardState;
    bool isFirst = false;
    bool isDialog = false;
    Ui::Countdown receiveTime;
};

}  // namespace Store
