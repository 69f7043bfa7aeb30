/*
 * Fills the dialog of the daily offers and switches between its tabs. `Init` chooses the default
 * tab, hides the tabs that have run out, and builds the cards from the data that `EveryDayManager`
 * holds. After that the toggles drive which page is shown, a timer drives the newcomer countdown,
 * and each take of a discount pack refreshes the button that takes the whole set. Tabs and pages
 * are matched by child index, so both must stand in the order of `PackTabType`.
 */
#include "shop/everyday/EveryDayDialogView.h"

#include <algorithm>

#include "core/audio/Audio.h"
#include "core/flow/GlobalManager.h"
#include "core/utils/NumberFormat.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/ViewUtils.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/everyday/EveryDayPackItemView.h"
#include "shop/everyday/RechargeItemView.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RowList.h"

using namespace Engine;

namespace Store::EveryDay {

namespace {

constexpr char kPackCard[] = "EveryDay/PackCard";
constexpr char kRechargeCard[] = "EveryDay/RechargeCard";

// The result turns negative once the last day is over, which is what `NewcomerPackIsExpired`
// tests; at exactly zero the packs still count as running.
TimeSpan NewcomerTimeLeft() {
    const auto manager = EveryDayManager::Instance();
    return manager->TimeToEndOfDay(manager->NewcomerPackData().duration);
}

}  // namespace

void EveryDayDialogView::Bind(Binder& bind) {
    bind.Field("tabContent", tabContent);
    bind.Field("content", content);
    bind.Field("newcomerPackContent", newcomerPackContent);
    bind.Field("rechargeContent", rechargeContent);
    bind.Field("dailyPackContent", dailyPackContent);
    bind.Field("dailyDiscountContent", dailyDiscountContent);
    bind.Field("newcomerPackTimeTv", newcomerPackTimeTv);
    bind.Field("dailyDiscountBuyAllBtn", dailyDiscountBuyAllBtn);
    bind.Field("dailyDiscountBuyAllLeft", dailyDiscountBuyAllLeft);
    bind.Field("dailyDiscountBuyAllDone", dailyDiscountBuyAllDone);
}

void EveryDayDialogView::Init() {
    // The newcomer tab is the default while its packs run, and the discount tab takes its place
    // afterwards.
    defaultTabIndex = static_cast<int>(InitNewcomerPack());
    InitToggleListener();
    InitDailyRecharge();
    InitDailyPack();
    InitDailyDiscount();
}

Ui::Dialog& EveryDayDialogView::Dialog() const { return GetNode().Require<Ui::Dialog>(); }

PackTabType EveryDayDialogView::InitNewcomerPack() {
    const bool isExpired = NewcomerPackIsExpired();
    Tab(PackTabType::Newcomer).SetActive(!isExpired);
    if (isExpired) return PackTabType::DailyDiscount;

    // The timer is added after the expiry check, so expired packs get no countdown.
    Manager::GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(*this,
                                                                       [this] { NewcomerPackCountDown(); });
    ShowPacks(*newcomerPackContent, EveryDayManager::Instance()->NewcomerPackData().data,
              PackTabType::Newcomer);
    return PackTabType::Newcomer;
}

void EveryDayDialogView::InitToggleListener() {
    for (int index = 0; index < content->ChildCount(); ++index) {
        // All pages start hidden, and a page appears when its toggle reports that it is on.
        content->Child(index).SetActive(false);
        tabContent->Child(index).Require<Toggle>().onValueChanged.Add(
            *this, [this, index](bool isOn) { ToggleChooseListener(isOn, index); });
    }
}

void EveryDayDialogView::InitDailyRecharge() {
    const bool isExpired = DailyRechargeIsExpired();
    Tab(PackTabType::DailyRecharge).SetActive(!isExpired);
    if (isExpired) return;
    Ui::ShowRows<RechargeItemView>(*rechargeContent, kRechargeCard,
                                   EveryDayManager::Instance()->DailyRechargeBaseData().data,
                                   [](RechargeItemView& card, const DailyRechargeTaskData& task) {
                                       card.Init(task, EveryDayManager::Instance()->RechargeDay());
                                   });
}

void EveryDayDialogView::InitDailyPack() {
    ShowPacks(*dailyPackContent, EveryDayManager::Instance()->InitDailyPackSaveData().data,
              PackTabType::DailyPack);
}

void EveryDayDialogView::InitDailyDiscount() {
    const auto manager = EveryDayManager::Instance();
    const DailyDiscountDateData& set = manager->InitDailyDiscountSaveData();
    // The seal promises a saving, and stands only where the set costs less taken whole.
    const float discount = manager->DailyDiscountData().discount;
    // The fraction becomes a percentage, so 0.25 reads as 25%.
    Node& seal = dailyDiscountBuyAllBtn->GetNode().At("Off");
    seal.SetActive(discount > 0);
    seal.At<Label>("Text").SetText(Utils::FormatNumber(discount * 100) + "%");
    dailyDiscountBuyAllBtn->onClick.Add(*this, [this] { BuyAll(); });
    // These cards already stand in the dialog and are not made from the data. `at` throws if there
    // are more cards than packs, and packs beyond the last card are not shown.
    const std::vector<EveryDayPackItemView*> cards = DiscountCards();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        cards[index]->Init(set.data.at(index), PackTabType::DailyDiscount);
        cards[index]->onTaken.Add(*this, [this] { RefreshBuyAll(); });
    }
    // This comes after the loop because it asks each card how many takes remain, which needs the
    // card's pack.
    RefreshBuyAll();
}

void EveryDayDialogView::ShowPacks(Node& list, const std::vector<NewcomerPackDetailData>& packs,
                                   PackTabType tab) {
    // `tab` is captured by value, so the callback does not depend on this call's parameter.
    Ui::ShowRows<EveryDayPackItemView>(
        list, kPackCard, packs,
        [tab](EveryDayPackItemView& card, const NewcomerPackDetailData& pack) { card.Init(pack, tab); });
}

bool EveryDayDialogView::NewcomerPackIsExpired() const { return NewcomerTimeLeft() < TimeSpan{}; }

bool EveryDayDialogView::DailyRechargeIsExpired() const {
    const auto manager = EveryDayManager::Instance();
    const DailyRechargeRecords& records = manager->dailyRechargeUpgradeData;
    // Counting the records keeps the tab while days are still to come: with 7 tasks, 6 claimed
    // days are not enough. A seventh day that is not yet claimed keeps it too.
    return records.Count() >= std::ssize(manager->DailyRechargeBaseData().data) &&
           std::ranges::all_of(records, [](const auto& day) { return day.second.isReceive; });
}

void EveryDayDialogView::NewcomerPackCountDown() {
    // The text is left alone while the dialog is closed, so `InitTabFist` has to run after the
    // dialog opens to show the right time without waiting for the next tick.
    if (Dialog().IsOpen()) newcomerPackTimeTv->SetText(Utils::FormatTotalHoursTime(NewcomerTimeLeft()));
}

void EveryDayDialogView::InitTabFist() {
    NewcomerPackCountDown();
    // If the default tab is already showing, there is no toggle to change, so the list is scrolled
    // here. Otherwise the toggle's listener shows the page and scrolls it.
    if (defaultTabIndex == nowIndex) return ScrollToTop();
    tabContent->Child(defaultTabIndex).Require<Toggle>().SetOn(true);
}

void EveryDayDialogView::ToggleChooseListener(bool isOn, int index) {
    content->Child(index).SetActive(isOn);
    // A switch of tabs reports both the toggle that goes off and the one that comes on. Stopping
    // here for the first keeps the sound to one click and `nowIndex` on the page shown.
    if (!isOn) return;
    Audio::Play(Audio::AudioType::Click);
    // `ScrollToTop` works on the page at `nowIndex`, so the index is set first.
    nowIndex = index;
    ScrollToTop();
}

void EveryDayDialogView::ScrollToTop() {
    // A page without a scroll view is left as it is. In the normalized position, a height of 1 is
    // the top.
    if (auto* list = content->Child(nowIndex).GetInChildren<ScrollView>())
        list->SetNormalizedPosition({0, 1});
}

void EveryDayDialogView::RefreshTipsState(PackTabType tab, bool hasTips) {
    Tab(tab).At("Tip").SetActive(hasTips);
}

std::vector<EveryDayPackItemView*> EveryDayDialogView::DiscountCards() const {
    std::vector<EveryDayPackItemView*> cards;
    for (int index = 0; index < dailyDiscountContent->ChildCount(); ++index)
        cards.push_back(&dailyDiscountContent->Child(index).Require<EveryDayPackItemView>());
    return cards;
}

// Takes one of each pack on show that has a take left, and counts each take on its pack, so that a pack is
// paid no more often through it than on its own card. It is used up when every pack is.
void EveryDayDialogView::BuyAll() {
    Utils::ViewShake(dailyDiscountBuyAllBtn->GetNode());
    std::vector<Asset::RewardInfo> rewards;
    int value = 0;
    for (EveryDayPackItemView* card : DiscountCards()) {
        // A pack that is used up adds neither rewards nor value. With costs of 6, 12 and 30 and
        // the last one sold out, the value recorded is 18.
        if (card->IsSoldOut()) continue;
        const NewcomerPackDetailData& pack = card->Data();
        rewards.insert(rewards.end(), pack.rewards.begin(), pack.rewards.end());
        value += pack.costNum;
        card->CountTake();
    }
    // With every pack used up there is nothing to pay, and no recharge is recorded.
    if (rewards.empty()) return;
    // The rewards are handed over in one list and the value in one sum, so a press makes one
    // payout and one recharge entry, however many packs it covers.
    Asset::AssetManager::Instance()->GetRewardList(rewards, true);
    EveryDayManager::Instance()->AddDailyRecharge(static_cast<float>(value));
}

void EveryDayDialogView::RefreshBuyAll() {
    int left = 0;
    // The largest remainder is the number of presses left, since each press takes one of every
    // pack that still has some. With 2, 0 and 1 remaining, the first press takes two packs and the
    // second takes one, so 2 is shown.
    for (const EveryDayPackItemView* card : DiscountCards()) left = std::max(left, card->Remaining());
    // The button and the finished mark replace each other, as `left` starts at 0 and cannot fall
    // below it.
    dailyDiscountBuyAllBtn->GetNode().SetActive(left > 0);
    dailyDiscountBuyAllDone->SetActive(left == 0);
    dailyDiscountBuyAllLeft->SetParameter("value", left);
}

}  // namespace Store::EveryDay
