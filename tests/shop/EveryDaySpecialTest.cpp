/*
 * Checks the shop's six daily specials: how they are drawn, refreshed, bought and kept across
 * launches, and whether their discount tags tell the truth. The tests drive the shop by taps, then
 * compare the texts and balances with the state held by the live component. Two kinds of new day
 * are told apart: midnight in play draws new offers, while a new day found at start-up just frees
 * the refresh. The last test needs no shop on screen and goes through the whole table instead.
 */
#include <set>

#include "EventsFixture.h"
#include "engine/records/Table.h"
#include "engine/widgets/Button.h"
#include "shop/store/StoreData.h"
#include "shop/store/special/EveryDaySpecial.h"
#include "soldiers/draw/DrawData.h"

using Store::Special::EveryDaySpecial;

namespace {

const std::string kCells = "EveryDaySpecial.content/";
const std::string kRefresh = "EveryDaySpecial.refreshBtn";
const std::string kRefreshCost = "EveryDaySpecial.refreshCost";

class EveryDaySpecialTest : public EventsFixture {
protected:
    // The balances are written before any launch, so the tests count from 100000 coins and 1000
    // diamonds.
    void SetUp() override { Do("set int AssetCoin 100000\nset int AssetDiamond 1000"); }

    static const EveryDaySpecial& Specials() {
        return Drive::GetTarget("EveryDaySpecial").Require<EveryDaySpecial>();
    }
    // This hides the inherited check for visibility, which is why IsBought has to write
    // GameTest::Shown in full.
    static std::vector<std::string> Shown() { return Specials().State().currentSpecials; }
    // Looks up the id in the slot and answers the table's own row, so the offer can still be read
    // after the slots change.
    static const Store::SpecialInfo& Offer(int slot) {
        const auto& table = Engine::LoadTable<Store::Special::SpecialData>("GameData/SpecialData");
        return *table.Find(Shown().at(slot));
    }
    void OpenShop(Here here = Here::current()) { TapAndSettle("/Main/Home/TabBar/Store", here); }
    bool IsBought(int slot, Here here = Here::current()) {
        const std::string cell = kCells + "#" + std::to_string(slot) + "/";
        const bool isBought = GameTest::Shown(cell + "DoneBuy", here);
        // Exactly one of the two marks may show: a cell with both, or with neither, fails here
        // whatever the caller expects.
        EXPECT_NE(isBought, GameTest::Shown(cell + "BuyBtn", here)) << "slot " << slot;
        return isBought;
    }
};

TEST_F(EveryDaySpecialTest, SixDistinctOffersAndOnlyTheFirstRefreshOfTheDayIsFree) {
    utcOffsetHours = 9;
    LaunchOnDay(1);
    OpenShop();
    const auto first = Shown();
    // A set drops repeats, so a double among six offers would leave five.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 6u);
    EXPECT_EQ(Text(kRefreshCost), "0");

    Tap(kRefresh);
    EXPECT_EQ(Assets().Diamond(), 1000);
    EXPECT_EQ(Text(kRefreshCost), "10");
    EXPECT_NE(Shown(), first);
    // The first refresh cost nothing and left 1000 diamonds; this one costs 10 and leaves 990.
    Tap(kRefresh);
    EXPECT_EQ(Assets().Diamond(), 990);
    EXPECT_EQ(Text(kRefreshCost), "10");

    Relaunch();
    OpenShop();
    EXPECT_EQ(Text(kRefreshCost), "10") << "the free refresh is used up for the day";
    const auto kept = Shown();
    LaunchOnDay(2);
    OpenShop();
    EXPECT_EQ(Text(kRefreshCost), "0");
    EXPECT_EQ(Shown(), kept) << "a new day found at start-up keeps the offers";
    // Uses up the free refresh of 2 March, so that the step back to 1 March and the second arrival
    // of 2 March could each wrongly free another.
    Tap(kRefresh);
    LaunchOnDay(1, 23, 59);
    OpenShop();
    EXPECT_EQ(Text(kRefreshCost), "10") << "the clock set back a day frees no refresh";
    Wait(60);
    EXPECT_EQ(Text(kRefreshCost), "10") << "nor does the midnight that brings 2 March round again";
}

TEST_F(EveryDaySpecialTest, ABoughtSlotIsPaidOnceAndStaysBoughtUntilTheNextDrawing) {
    LaunchOnDay(1);
    OpenShop();
    const Store::SpecialInfo& offer = Offer(3);
    const AssetType price = offer.buyType == Store::BuyType::Coin ? AssetType::Coin : AssetType::Diamond;
    // An offer may pay out in the currency it costs, so both parts are netted. For example, 500
    // coins sold for 20 diamonds change the coins by 500 and the diamonds by -20.
    const auto change = [&](AssetType currency) {
        const int reward = offer.assetInfo.assetType == currency ? offer.assetInfo.rewardNum : 0;
        return reward - (price == currency ? offer.cost : 0);
    };
    // Calls the handler twice with no frame between, faster than taps could. The second call must
    // neither charge nor pay, and the slot must be listed once.
    auto& buy = At<Engine::Button>(kCells + "#3/BuyBtn").onClick;
    buy();
    buy();
    Wait(2.5);
    TapAndSettle("@GetAssetAnim.CloseAnim");
    EXPECT_EQ(Assets().Coin(), 100000 + change(AssetType::Coin)) << offer.commodityId;
    EXPECT_EQ(Assets().Diamond(), 1000 + change(AssetType::Diamond)) << offer.commodityId;
    EXPECT_EQ(Specials().State().doneBuyList, std::vector<int>{3});
    EXPECT_TRUE(IsBought(3));
    EXPECT_FALSE(IsBought(2));

    Relaunch();
    OpenShop();
    EXPECT_TRUE(IsBought(3));
    const auto kept = Shown();
    LaunchOnDay(2);
    OpenShop();
    EXPECT_EQ(Shown(), kept);
    EXPECT_TRUE(IsBought(3));
    // The start on a new day kept both the offers and the bought mark; a refresh clears the mark.
    Tap(kRefresh);
    EXPECT_FALSE(IsBought(3));
}

TEST_F(EveryDaySpecialTest, MidnightInPlayDrawsSixNewOffersAndFreesTheRefresh) {
    utcOffsetHours = -7;
    LaunchOnDay(1, 23, 59);
    OpenShop();
    // Spends the free refresh and buys a slot first, so that midnight has something to reset.
    Tap(kRefresh);
    Tap(kCells + "#0/BuyBtn");
    Wait(2.5);
    TapAndSettle("@GetAssetAnim.CloseAnim");
    const auto before = Shown();
    EXPECT_EQ(Text(kRefreshCost), "10");
    EXPECT_TRUE(Text("EveryDaySpecial.countdownText").starts_with("00:00:"))
        << Text("EveryDaySpecial.countdownText");

    Wait(60);
    EXPECT_NE(Shown(), before);
    EXPECT_EQ(Text(kRefreshCost), "0");
    EXPECT_FALSE(IsBought(0));
    // The countdown has started again towards the next local midnight, a little under 24 hours
    // away.
    EXPECT_TRUE(Text("EveryDaySpecial.countdownText").starts_with("23:5"))
        << Text("EveryDaySpecial.countdownText");
    EXPECT_EQ(Specials().State().count, 0);
}

TEST_F(EveryDaySpecialTest, ADamagedSaveIsSetAsideAndSixOffersAreDrawn) {
    // This save can be read, but it holds one offer where six are needed. Its count is dropped as
    // well: the refresh below is free, though a count of 1 would have made it cost 10.
    Do(R"(set text EveryDaySpecial {"count":1,"currentSpecials":["SpecialEnergy"]})");
    LaunchOnDay(1);
    OpenShop();
    EXPECT_NE(TakeProblems(), "");
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(Text(kRefreshCost), "0");
}

// What the shop asks elsewhere for what a special sells, in diamonds: the same coins on the coin shelf, or a
// box or its fragments at the draw's price. 0 where the shop sells it nowhere else.
float ShopPrice(const Store::SpecialInfo& offer) {
    constexpr float kFragmentsPerBox = 100;
    const Asset::RewardInfo& sold = offer.assetInfo;
    const auto& draw = Store::Draw::DrawData::Current();
    switch (sold.assetType) {
        case AssetType::Coin:
            for (const Store::CommodityInfo& coins :
                 Engine::LoadTable<Store::StoreData>("GameData/StoreData").coinInfos) {
                // Just a pack with exactly as many coins, sold for diamonds, can be compared.
                // Without one the answer is 0, which the caller takes as no saving.
                if (coins.buyType == Store::BuyType::Diamond && coins.contentNum == sold.rewardNum)
                    return static_cast<float>(coins.cost);
            }
            return 0;
        case AssetType::NormalBox:
            return static_cast<float>(draw.normalBoxCostInfo.oneCost * sold.rewardNum);
        case AssetType::AdvancedBox:
            return static_cast<float>(draw.advancedBoxCostInfo.oneCost * sold.rewardNum);
        case AssetType::NormalBoxFragment:
            // Priced as a share of a box: 50 fragments of a box that costs 80 come to 40. The cast
            // comes before the division, which keeps the fraction.
            return static_cast<float>(draw.normalBoxCostInfo.oneCost * sold.rewardNum) / kFragmentsPerBox;
        case AssetType::AdvancedBoxFragment:
            return static_cast<float>(draw.advancedBoxCostInfo.oneCost * sold.rewardNum) / kFragmentsPerBox;
        default:
            return 0;
    }
}

TEST_F(EveryDaySpecialTest, ADiscountTagStandsOnlyWhereTheShopAsksMoreElsewhereAndTellsByHowMuch) {
    Launch();
    // Goes through every row, since a launch would show just six of them.
    for (const Store::SpecialInfo& offer :
         Engine::LoadTable<Store::Special::SpecialData>("GameData/SpecialData").specialInfo) {
        // ShopPrice answers in diamonds, so an offer sold for coins can't be compared and must
        // carry no tag.
        const float price = offer.buyType == Store::BuyType::Coin ? 0 : ShopPrice(offer);
        // A cost of 80 against a price of 100 saves 20 percent, which the table holds as 0.2. An
        // offer dearer than elsewhere gives a negative saving and so no tag either.
        const int saving =
            price > 0 ? Engine::RoundToInt(100 * (1 - static_cast<float>(offer.cost) / price)) : 0;
        EXPECT_EQ(offer.isDiscount, saving > 0) << offer.commodityId << " saves " << saving << "%";
        if (offer.isDiscount) {
            EXPECT_EQ(Engine::RoundToInt(offer.discountNum * 100), saving) << offer.commodityId;
        }
    }
}

}  // namespace
