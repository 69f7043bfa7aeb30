#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "shop/store/PackageInfo.h"
#include "shop/store/StoreData.h"

namespace Engine {
class Button;
}
namespace MainTab {
class TabCallback;
}
namespace Ui {
class Dialog;
class RedDot;
}  // namespace Ui

namespace Store {

class ShopDiamondItemView;

// The shop: its shelves of coins, ad coupons and diamonds, the diamond dialog, and the red dot of its tab,
// which counts the free offers that are ready. On its first frame it fills the shelves and then starts the
// live events, in the order in which they rely on each other.
class StoreManager : public Singleton<StoreManager> {
public:
    void Bind(Engine::Binder& bind) override;

    void OpenDiamondDialog();
    void CloseDiamondDialog();
    // Adds to the count of free offers that are ready; it never goes below 0.
    void SetMainTabTip(int target);
    int MainTipCount() const { return mainTipCount; }

    // Grants a package of the catalogue; an unknown id grants nothing.
    void BuyPackage(std::string_view commodityId);
    static bool GetPackageIsUnlocked(PackageType type);

    // A diamond pack taken from either of its cells: granted once, and recorded for the daily recharge.
    void TakeDiamondPack(const CommodityInfo& info);

    // An offer taken directly may be taken `dailyCount` times a local day. Counting a take saves it, so the
    // grant must follow in the same frame; without a take left it counts nothing and answers false.
    static int TakesLeft(const CommodityInfo& info);
    static bool CountTake(const CommodityInfo& info);
    // The takes left today in the "Count" of a shelf's cell, and its "BuyBtn", or once none are, its "Done".
    static void ShowTakesLeft(Engine::Node& cell, const CommodityInfo& info);
    // Folds the bars at the top of the page away, or back.
    void TelescopicContent();

private:
    void OnCreate() override;
    void OnStart() override;

    void Init();
    void InitCoin();
    void InitAdCoupon();
    void InitDiamond();
    void OpenStoreEvent();
    void RefreshEntranceTip();

    std::string storeTable;
    StoreData storeData;
    Engine::Ref<Engine::Node> coinContent;
    Engine::Ref<Engine::Node> adCouponContent;
    Engine::Ref<Engine::Node> diamondContent;
    Engine::Ref<Engine::Node> diamondDialogContent;
    Engine::Ref<Ui::Dialog> diamondDialog;
    Engine::Ref<Engine::Button> coinTip;
    Engine::Ref<Engine::Button> adCouponTip;
    Engine::Ref<Engine::Button> diamondTip;
    Engine::Ref<Engine::Button> diamondTip2;
    Engine::Ref<MainTab::TabCallback> storeEntrance;
    Engine::Ref<Ui::RedDot> entranceTip;
    Engine::Ref<Ui::RedDot> mainTabTip;
    Engine::Ref<Engine::Node> topLeft;
    Engine::Ref<Engine::Node> topRight;
    Engine::Ref<Engine::Node> allContent;
    Engine::Ref<Engine::Node> telescopicArrow;

    int mainTipCount = 0;
    bool isShrink = false;
    // The cells of the page's list, which grant, and those of the dialog's.
    std::vector<Engine::Ref<ShopDiamondItemView>> diamondCells;
    std::vector<Engine::Ref<ShopDiamondItemView>> diamondDialogCells;
};

}  // namespace Store
