#include <fmt/core.h>
#include <gmock/gmock.h>

#include "EventsFixture.h"
#include "engine/records/Table.h"
#include "shop/piggy/PiggyBank.h"
#include "shop/signin/SignInData.h"
#include "shop/store/StoreData.h"

using testing::StartsWith;

namespace {

const std::string kMenu = "/Main/Home/Pages/Main/";
const std::string kSignIn = kMenu + "RightMenu/More/Content/SignIn";
const std::string kSignInDays = "SignInManager.signInDetail/Content/List/";
const std::string kCards = "MonthlyCardManager.info/";
const std::string kFreeCoin = "StoreManager.coinContent/#0/BuyBtn";
const std::string kFreeDiamond = "StoreManager.diamondContent/#0/Ads/AdBtn";
// A diamond pack by its place on the shelf.
std::string DiamondPack(int index) {
    return fmt::format("StoreManager.diamondContent/#{}/Pay/BuyBtn", index);
}
const std::string kTasks = "Day7DialogView.taskContent/";
const std::string kOfferTabs = "EveryDayDialogView.tabContent/";
const std::string kNewcomerPacks = "EveryDayDialogView.newcomerPackContent/";
const std::string kDailyPacks = "EveryDayDialogView.dailyPackContent/";
const std::string kNextDayResult = "RetainNextDay.receiveRewardInfo";

// Each red dot of the shop and the live events, by a short name.
const std::pair<const char*, std::string> kDots[] = {
    {"shop", "/Main/Home/TabBar/Store/Tip"},
    {"seven", kMenu + "LeftMenu/Day7/Tip"},
    {"offers", kMenu + "LeftMenu/Offers/Tip"},
    {"bank", kMenu + "LeftMenu/Bank/Tip"},
    {"gift", kMenu + "LeftMenu/FirstRecharge/Tip"},
    {"next", kMenu + "RightMenu/NextDay/Tip"},
    {"sign", kSignIn + "/Tip"},
    {"cards", kMenu + "RightMenu/More/Content/MonthlyCard/Tip"},
};

struct Paid {
    int coins = 0;
    int diamonds = 0;
    bool operator==(const Paid&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Paid& paid) {
        return out << paid.coins << " coins and " << paid.diamonds << " diamonds";
    }
};

Paid In(const std::vector<Asset::RewardInfo>& rewards) {
    Paid paid;
    for (const Asset::RewardInfo& reward : rewards) {
        if (reward.assetType == AssetType::Coin) paid.coins += reward.rewardNum;
        if (reward.assetType == AssetType::Diamond) paid.diamonds += reward.rewardNum;
    }
    return paid;
}

// A player three hours ahead of universal time, who plays on nine dates from 1 March on: relaunching within a
// day, with the clock set back, over a midnight in play and after a skipped date.
class JourneyTest : public EventsFixture {
protected:
    void SetUp() override { utcOffsetHours = 3; }

    // The names of the dots that are lit on an entrance that is there, in the order of the table.
    std::string Dots() {
        std::string lit;
        for (const auto& [name, target] : kDots) {
            if (!ErrorOf("tree " + target).empty()) continue;
            const Engine::Node& dot = At(target);
            if (!dot.IsActive() || !dot.Parent()->IsActive()) continue;
            lit += (lit.empty() ? "" : " ") + std::string(name);
        }
        return lit;
    }
    Paid Holdings() { return {Assets().Coin(), Assets().Diamond()}; }
    // Taps twice, as an eager thumb does, dismisses any reward popup, and answers what came in.
    Paid Take(const std::string& button, Here here = Here::current()) {
        const Paid before = Holdings();
        Tap(button, here);
        ErrorOf("tap " + button);
        Wait(2.5, here);
        if (Shown("@GetAssetAnim.CloseAnim")) TapAndSettle("@GetAssetAnim.CloseAnim", here);
        Wait(0.5, here);
        const Paid after = Holdings();
        return {after.coins - before.coins, after.diamonds - before.diamonds};
    }
    void Home() { TapAndSettle("/Main/Home/TabBar/Main"); }
    void Shop() { TapAndSettle("/Main/Home/TabBar/Store"); }
    void OpenMore() {
        Tap("@MoreController.OpenMoreDetail");
        Wait(0.5);
    }
    Paid SignIn(int day) {
        OpenMore();
        TapAndSettle("@SignInManager.OpenSignIn");
        return Take(fmt::format("{}#{}", kSignInDays, day - 1));
    }
    static Paid SignInGift(int day) {
        return In(Engine::LoadTable<Ui::SignInData>("GameData/SignInData")
                      .dailyRewardList.at(day - 1)
                      .dailyRewardList);
    }
    // Claims the monthly cards that can be claimed.
    Paid ClaimCards() {
        OpenMore();
        TapAndSettle("@MonthlyCardManager.OpenDetail");
        Paid paid;
        for (int card = 0; card < 2; ++card) {
            const std::string button = fmt::format("{}#{}/Daily/ReceiveBtn", kCards, card);
            if (!Shown(button)) continue;
            const Paid one = Take(button);
            paid = {paid.coins + one.coins, paid.diamonds + one.diamonds};
        }
        TapAndSettle("@MonthlyCardManager.CloseDetail");
        return paid;
    }
    // The gifts of the newcomer tab while it is shown, and of the daily packs: one free, and a bonus that may
    // be be taken twice.
    Paid TakeGifts(Here here = Here::current()) {
        TapAndSettle("@EveryDayManager.ShowPackDialog", here);
        Paid paid;
        for (const std::string tab : {"Newcomer", "DailyPack"}) {
            if (!Shown(kOfferTabs + tab)) continue;
            Tap(kOfferTabs + tab, here);
            const std::string list = tab == "Newcomer" ? kNewcomerPacks : kDailyPacks;
            for (const std::string button : {"#0/Buttons/BuyBtn", "#1/Buttons/AdBtn", "#1/Buttons/AdBtn"}) {
                if (!Shown(list + button)) continue;
                const Paid one = Take(list + button, here);
                paid = {paid.coins + one.coins, paid.diamonds + one.diamonds};
            }
            EXPECT_FALSE(Shown(list + "#1/Buttons/AdBtn")) << tab;
        }
        TapAndSettle("@EveryDayManager.ClosePackDialog", here);
        return paid;
    }
    // Claims a task of the seven-day event's latest day, if it can be.
    Paid ClaimTask(int index) {
        TapAndSettle("@Day7Manager.ShowDay7DialogView");
        const std::string task = fmt::format("{}#{}/ReceiveBtn", kTasks, index);
        const Paid paid = Shown(task) ? Take(task) : Paid{};
        TapAndSettle("@Day7Manager.HideDay7DialogView");
        return paid;
    }
};

TEST_F(JourneyTest, NineDatesOfPlayPayEachClaimOnceAndLightEachDotWhileItIsDue) {
    // 1 March, the first launch.
    LaunchOnDay(1);
    EXPECT_EQ(Dots(), "shop seven offers sign cards");
    EXPECT_EQ(SignIn(1), SignInGift(1));
    EXPECT_EQ(Dots(), "shop seven offers cards");
    EXPECT_GT(ClaimCards().diamonds, 0);
    EXPECT_EQ(Dots(), "shop seven offers");
    EXPECT_GT(ClaimTask(0).coins, 0) << "the check-in of day 1";
    EXPECT_GT(TakeGifts().coins, 0);
    EXPECT_EQ(Dots(), "shop");

    Shop();
    const auto& catalogue = Engine::LoadTable<Store::StoreData>("GameData/StoreData");
    EXPECT_EQ(Take(kFreeCoin), (Paid{catalogue.coinInfos[0].contentNum, 0}));
    EXPECT_EQ(Take(kFreeDiamond), (Paid{0, catalogue.diamondInfos[0].contentNum}));
    for (const int pack : {4, 5}) {
        EXPECT_EQ(Take(DiamondPack(pack)), (Paid{0, 2 * catalogue.diamondInfos[pack].contentNum}))
            << "a first take is doubled, and a double tap takes once";
    }
    Home();
    EXPECT_EQ(Dots(), "seven offers gift") << "60 diamonds for a task of day 1, and the first recharge card";
    Wait(900);
    EXPECT_EQ(Dots(), "shop seven offers gift") << "the free offers are ready again";

    // The clock set back within the day: the game's time stays where it was, so nothing claimed is due again
    // and the waits that had ended stay ended.
    LaunchOnDay(1, 8);
    EXPECT_EQ(Dots(), "shop seven offers gift cards");
    EXPECT_EQ(ClaimCards(), (Paid{})) << "claimed today";
    EXPECT_EQ(Dots(), "shop seven offers gift");
    EXPECT_GT(ClaimTask(1).coins, 0) << "the 60 diamonds of day 1";
    TapAndSettle("@FirstRechargeManager.OpenDetail");
    Wait(1);
    EXPECT_GT(Take("FirstRechargeManager.receiveRewardBtn").diamonds, 0);
    EXPECT_EQ(Dots(), "shop");

    // 2 March, late: the day of 1 March was played long enough, and midnight passes in play.
    LaunchOnDay(2, 23, 58);
    EXPECT_EQ(Dots(), "shop seven offers next sign cards");
    TapAndSettle("@RetainNextDay.OpenDetail");
    Wait(1);
    EXPECT_EQ(Take(kNextDayResult), (Paid{0, 30}));
    TapAndSettle("@RetainNextDay.CloseDetail");
    EXPECT_EQ(SignIn(2), SignInGift(2));
    EXPECT_GT(ClaimCards().coins, 0);
    EXPECT_GT(ClaimTask(0).coins, 0) << "the check-in of day 2";
    EXPECT_GT(TakeGifts().coins, 0);
    Shop();
    Take(kFreeCoin);
    Take(kFreeDiamond);
    Home();
    EXPECT_EQ(Dots(), "");
    Wait(300);
    EXPECT_EQ(Dots(), "shop sign") << "3 March has begun: its claim opens, and the waits end";
    EXPECT_EQ(SignIn(3), SignInGift(3)) << "the claim that opens at midnight is paid";
    EXPECT_GT(ClaimCards().coins, 0) << "a card opens at midnight in play";
    EXPECT_EQ(ClaimTask(0), (Paid{})) << "a midnight in play unlocks no day of the event";
    EXPECT_EQ(Dots(), "shop");

    // The clock set back to noon on 2 March: the game's time stays on 3 March, whose play day and visit of
    // the event begin. The sign-in of 3 March, and the packs of the day that began at 16:00 on 2 March, are
    // not due again.
    LaunchOnDay(2, 12);
    EXPECT_EQ(Dots(), "shop seven next cards") << "the cards' dot shows at every launch";

    // 4 March is skipped.
    LaunchOnDay(5, 15);
    EXPECT_EQ(Dots(), "shop seven offers next sign cards");
    TapAndSettle("@RetainNextDay.OpenDetail");
    Wait(1);
    EXPECT_EQ(Take(kNextDayResult), (Paid{})) << "3 March was played for a few seconds";
    TapAndSettle("@RetainNextDay.CloseDetail");
    EXPECT_EQ(SignIn(4), SignInGift(4)) << "a skipped date changes nothing in the cycle";
    EXPECT_GT(TakeGifts().coins, 0);
    EXPECT_EQ(Dots(), "shop seven cards");

    Do("quit\nset int PiggyBank 510");
    LaunchOnDay(5, 15, 30);
    EXPECT_EQ(Dots(), "shop seven cards") << "the daily packs wait for 16:00";
    Shop();
    Take(kFreeCoin);
    Home();
    EXPECT_EQ(Dots(), "shop seven bank cards") << "one bonus fills the bank to 540";
    TapAndSettle("@PiggyBank.OpenDetail");
    EXPECT_EQ(Take("PiggyBank.buyBtn"), (Paid{0, 540}));
    TapAndSettle("@PiggyBank.CloseDetail");
    EXPECT_EQ(Dots(), "shop seven offers cards") << "the bank taken earns the second recharge card";
    TapAndSettle("@EveryDayManager.ShowPackDialog");
    Tap(kOfferTabs + "DailyRecharge");
    EXPECT_NE(Take("EveryDayDialogView.rechargeContent/#1/ReceiveBtn"), Paid{});
    TapAndSettle("@EveryDayManager.ClosePackDialog");
    EXPECT_EQ(Dots(), "shop seven cards");

    LaunchOnDay(5, 16, 30);
    EXPECT_EQ(Dots(), "shop seven offers cards") << "a new day of the packs";

    // 6 and 7 March; the event counts down to the end of day 7 on the universal clock.
    for (int date = 6; date <= 7; ++date) {
        LaunchOnDay(date);
        EXPECT_EQ(SignIn(date - 1), SignInGift(date - 1)) << date;
    }
    TapAndSettle("@Day7Manager.ShowDay7DialogView");
    EXPECT_THAT(Text("Day7DialogView.refreshTimeTv"), StartsWith("16:59:"));
    TapAndSettle("@Day7Manager.HideDay7DialogView");

    // 8 March: the event is over, and the seventh claim ends the cycle for the day.
    LaunchOnDay(8);
    EXPECT_FALSE(Shown(kMenu + "LeftMenu/Day7"));
    EXPECT_EQ(SignIn(7), SignInGift(7));
    EXPECT_FALSE(ErrorOf("tree " + kSignIn).empty()) << "the entrance is gone";
    LaunchOnDay(8, 9);
    EXPECT_THAT(Dots(), testing::Not(testing::HasSubstr("sign")));

    // 9 March: a new cycle.
    LaunchOnDay(9);
    EXPECT_THAT(Dots(), testing::HasSubstr("sign"));
    EXPECT_EQ(SignIn(1), SignInGift(1));
    EXPECT_THAT(Get("DailySignIn"), testing::HasSubstr(R"("cumulativeNum":1)"));
}

}  // namespace
