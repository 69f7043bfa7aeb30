/*
 * Builds the coin, ad coupon and diamond shelves from the catalogue and owns what their cells
 * share: the red dot's count and the daily limit on offers taken directly. Cells and handlers keep
 * pointers or references into `storeData`, so its lists must not change once Init has run. A
 * direct take goes through CountTake, which checks and saves it before anything is granted, and
 * ShowTakesLeft then reads the saved count back. Coin and ad cells keep their own state and report
 * only changes of readiness, through SetMainTabTip.
 */
#include "shop/store/StoreManager.h"

#include "core/audio/Audio.h"
#include "core/flow/GlobalManager.h"
#include "core/save/SavedRecord.h"
#include "core/utils/TimeUtils.h"
#include "economy/AssetManager.h"
#include "engine/motion/Tweens.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "shop/day7/Day7Manager.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/monthlycard/MonthlyCardManager.h"
#include "shop/store/ShopCoinItemView.h"
#include "shop/store/ShopDiamondItemView.h"
#include "shop/store/TakeCount.h"
#include "ui/home/TabCallback.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RedDot.h"
#include "ui/kit/RowList.h"

using namespace Engine;

namespace Store {

namespace {

// Where the list of offers begins below the top of the page, with the top bars shown and folded away.
constexpr float kOpenTop = -600;
constexpr float kShrunkTop = -350;

// The saved key follows the enumerator's name, so renaming one would lose what is stored under the
// old name.
std::string PackageKey(PackageType type) { return "Package" + EnumName(type); }

// The prefix keeps this record apart from the one under the bare id, where a diamond pack saves
// its first take.
std::string TakesKey(const CommodityInfo& info) { return "ShopTakes_" + info.commodityId; }

// The takes so far of the local day.
TakeCount LoadTakes(const CommodityInfo& info) {
    TakeCount takes = GameData::LoadRecord<TakeCount>(TakesKey(info)).value_or(TakeCount{});
    // A new day is begun in this copy only; nothing is saved until CountTake.
    takes.Renew(Utils::FormatTime);
    return takes;
}

// A help button beside a shelf tells what its currency is for.
void ShowShelf(Button& help, AssetType currency) {
    // The currency is captured by value because the handler outlives this call.
    help.onClick.Add(help, [currency] {
        Asset::AssetManager::Instance()->CheckAssetDetail(Asset::RewardInfo::Of(currency, 0));
    });
}

// Ad coupons are taken directly, whatever the catalogue says.
void ShowAdCouponCell(Node& cell, const CommodityInfo& info) {
    cell.At<Label>("Num").SetText("x" + std::to_string(info.contentNum));
    auto& buy = cell.At<Button>("BuyBtn");
    // Clearing first leaves one handler however often the row is filled; a second would count and
    // grant a press twice.
    buy.onClick.Clear();
    buy.onClick.Add(buy, [&cell, &info] {
        // The take is counted before the grant, so a press with nothing left today gives neither
        // coupons nor recharge.
        if (!StoreManager::CountTake(info)) return;
        Asset::AssetManager::Instance()->GetRewardList(
            Asset::RewardInfo::Of(AssetType::AdCoupon, info.contentNum));
        EveryDay::EveryDayManager::Instance()->AddDailyRecharge(static_cast<float>(info.cost));
        StoreManager::ShowTakesLeft(cell, info);
    });
    StoreManager::ShowTakesLeft(cell, info);
    // Nothing else redraws the cell at midnight. ShowTakesLeft loads the record again, and the
    // load begins the new day's count.
    Manager::GlobalManager::Instance()->dayTurned.Add(
        cell, [&cell, &info] { StoreManager::ShowTakesLeft(cell, info); });
}

// Moves the top edge of a node that stretches over its parent, and leaves its bottom edge be.
Tween SetTopOffset(Node& node, float top, float seconds) {
    // The top edge lies above the position by the part of the size over the pivot. With pivot 0.5,
    // position -300 and size -600, the top is -300 + 0.5 * -600 = -600 and the bottom is 0.
    const auto get = [&node] {
        const Placement& placement = node.GetPlacement();
        return placement.position.y + (1 - placement.pivot.y) * placement.size.y;
    };
    const auto set = [&node](float offsetMax) {
        Placement placement = node.GetPlacement();
        // The bottom edge is worked out before the size changes, then held. Moving the top from
        // -600 to -350 over a bottom of 0 gives size -350 and, with pivot 0.5, position -175.
        const float offsetMin = placement.position.y - placement.pivot.y * placement.size.y;
        placement.size.y = offsetMax - offsetMin;
        placement.position.y = offsetMin + placement.pivot.y * placement.size.y;
        node.SetPlacement(placement);
    };
    return Tweens::Value(node, get, set, top, seconds);
}

}  // namespace

void StoreManager::Bind(Binder& bind) {
    bind.Field("storeData", storeTable);
    bind.Field("coinContent", coinContent);
    bind.Field("adCouponContent", adCouponContent);
    bind.Field("diamondContent", diamondContent);
    bind.Field("diamondDialogContent", diamondDialogContent);
    bind.Field("diamondDialog", diamondDialog);
    bind.Field("coinTip", coinTip);
    bind.Field("adCouponTip", adCouponTip);
    bind.Field("diamondTip", diamondTip);
    bind.Field("diamondTip2", diamondTip2);
    bind.Field("storeEntrance", storeEntrance);
    bind.Field("entranceTip", entranceTip);
    bind.Field("mainTabTip", mainTabTip);
    bind.Field("topLeft", topLeft);
    bind.Field("topRight", topRight);
    bind.Field("allContent", allContent);
    bind.Field("telescopicArrow", telescopicArrow);
    bind.Action("OpenDiamondDialog", &StoreManager::OpenDiamondDialog);
    bind.Action("CloseDiamondDialog", &StoreManager::CloseDiamondDialog);
    bind.Action("TelescopicContent", &StoreManager::TelescopicContent);
}

void StoreManager::OnCreate() {
    // This goes first because the cells reach this object through Instance while Init fills them.
    Singleton::OnCreate();
    storeData = LoadTable<StoreData>(storeTable);
}

void StoreManager::OnStart() {
    storeEntrance->SetCallback([this] { OpenStoreEvent(); });
    Init();
    EveryDay::EveryDayManager::Instance()->Init();
    Day7::Day7Manager::Instance()->Init();
    MonthlyCard::MonthlyCardManager::Instance()->Init();
}

void StoreManager::Init() {
    InitCoin();
    InitAdCoupon();
    InitDiamond();
}

void StoreManager::InitCoin() {
    ShowShelf(*coinTip, AssetType::Coin);
    Ui::ShowRows<ShopCoinItemView>(
        *coinContent, "Shop/CoinCell", storeData.coinInfos,
        [](ShopCoinItemView& cell, const CommodityInfo& info) { cell.Init(info); });
}

void StoreManager::InitAdCoupon() {
    ShowShelf(*adCouponTip, AssetType::AdCoupon);
    Ui::ShowRows(*adCouponContent, "Shop/AdCouponCell", std::ssize(storeData.adCouponInfos),
                 [this](Node& row, int index) { ShowAdCouponCell(row, storeData.adCouponInfos[index]); });
}

void StoreManager::InitDiamond() {
    ShowShelf(*diamondTip, AssetType::Diamond);
    ShowShelf(*diamondTip2, AssetType::Diamond);
    // Both lists are filled from the same catalogue entries, so an offer's two cells point to one
    // CommodityInfo. TakeDiamondPack relies on that to find them by address.
    const auto fill = [this](Node& list, bool isDialog, auto& cells) {
        Ui::ShowRows<ShopDiamondItemView>(list, "Shop/DiamondCell", storeData.diamondInfos,
                                          [&](ShopDiamondItemView& cell, const CommodityInfo& info) {
                                              cell.Init(info, isDialog);
                                              cells.emplace_back(&cell);
                                          });
    };
    fill(*diamondContent, false, diamondCells);
    fill(*diamondDialogContent, true, diamondDialogCells);
}

void StoreManager::OpenStoreEvent() { Asset::AssetManager::Instance()->SwitchMainAsset(); }

void StoreManager::OpenDiamondDialog() { diamondDialog->Open(); }

void StoreManager::CloseDiamondDialog() { diamondDialog->Close(); }

void StoreManager::SetMainTabTip(int target) {
    // `target` is a change, not a new count: a cell adds 1 when it becomes ready and takes 1 off
    // when it is claimed. From 2, a claim leaves 1, and the count never falls below 0.
    mainTipCount = std::max(mainTipCount + target, 0);
    RefreshEntranceTip();
}

void StoreManager::RefreshEntranceTip() {
    mainTabTip->SetCount(mainTipCount);
    entranceTip->SetCount(mainTipCount);
}

void StoreManager::BuyPackage(std::string_view commodityId) {
    const PackageInfo* package = storeData.FindPackage(commodityId);
    // An unknown id grants nothing and saves nothing.
    if (!package) return;
    for (const PackageRewardInfo& reward : package->rewardList) {
        // Entries of the other kind are passed over here, and each asset entry is granted by a
        // call of its own.
        if (reward.rewardType == PackageRewardType::Asset)
            Asset::AssetManager::Instance()->GetRewardList(
                Asset::RewardInfo::Of(reward.assetType, reward.rewardNum));
    }
    // Saved for the starter package alone; GetPackageIsUnlocked asks whether the value exists, not
    // what it is.
    if (package->packageType == PackageType::Starter) GameData::SaveInt(PackageKey(PackageType::Starter), 1);
}

bool StoreManager::GetPackageIsUnlocked(PackageType type) {
    // A special package answers false whatever is saved.
    return type == PackageType::Starter && GameData::LoadInt(PackageKey(type)).has_value();
}

void StoreManager::TakeDiamondPack(const CommodityInfo& info) {
    // Counting comes first because the cells redraw from the saved takes, and a used-up pack must
    // stop before any cell grants it.
    if (!CountTake(info)) return;
    for (const auto& cell : diamondCells) {
        // Entries are compared by address, so `info` must be the catalogue's own entry; a copy
        // would be counted but match no cell. The page's cell grants the pack and the dialog's
        // only updates its look.
        if (&cell->Data() == &info) cell->ReceiveReward();
    }
    for (const auto& cell : diamondDialogCells) {
        if (&cell->Data() == &info) cell->ShowTaken();
    }
    // Added once per take, outside the loops, however many cells show the pack.
    EveryDay::EveryDayManager::Instance()->AddDailyRecharge(static_cast<float>(info.cost));
}

int StoreManager::TakesLeft(const CommodityInfo& info) { return LoadTakes(info).Left(info.dailyCount); }

bool StoreManager::CountTake(const CommodityInfo& info) {
    TakeCount takes = LoadTakes(info);
    // With a daily count of 2, the third take of a day returns false here and leaves the record as
    // it was.
    if (takes.Left(info.dailyCount) == 0) return false;
    takes.Take(Utils::FormatTime);
    GameData::SaveRecord(TakesKey(info), takes);
    return true;
}

// Works on any node with these three children: the whole cell of an ad coupon, or the pay part of
// a diamond cell.
void StoreManager::ShowTakesLeft(Node& cell, const CommodityInfo& info) {
    const int left = TakesLeft(info);
    cell.At("BuyBtn").SetActive(left > 0);
    cell.At("Done").SetActive(left == 0);
    cell.At<Label>("Count").SetParameter("value", left);
}

void StoreManager::TelescopicContent() {
    constexpr float kSeconds = 0.3f;
    constexpr char kTween[] = "StoreTelescopic";
    Audio::Play(Audio::AudioType::Click);
    isShrink = !isShrink;
    // A press during the move ends the running sequence first, or two sequences would pull the
    // same nodes towards opposite ends.
    Tweens::Kill(kTween);
    // The bars leave on opposite sides, the left one to -1000 and the right one to 1000, and both
    // return to 0.
    const float side = isShrink ? 1000 : 0;
    // The joined tweens run side by side over the same 0.3 seconds, so the list grows while the
    // bars slide out.
    Tweens::Sequence(*this)
        .Join(SetTopOffset(*allContent, isShrink ? kShrunkTop : kOpenTop, kSeconds))
        .Join(Tweens::MoveX(*topLeft, -side, kSeconds))
        .Join(Tweens::MoveX(*topRight, side, kSeconds))
        .Join(Tweens::Rotate(*telescopicArrow, isShrink ? 0 : 180, kSeconds))
        .Id(kTween)
        .RealTime();
}

}  // namespace Store
