/*
 * Plays the shop through its buttons on a chosen day and hour, and checks the balances, labels,
 * marks and saved values that each press leaves. The fixture opens the page, takes an offer along
 * with its popup, and reads the saved recharge of the current day. The tests move time by waiting
 * in play, by relaunching after a gap, or by launching on another day, since daily counts and
 * waits must hold through all three. Expected amounts for diamonds and coupons come from the
 * loaded catalogue, while those for coins and packages are written out.
 */
#include <fmt/core.h>

#include <set>

#include "EventsFixture.h"
#include "core/utils/TimeUtils.h"
#include "engine/records/Table.h"
#include "engine/widgets/Button.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/store/StoreManager.h"

using Store::CommodityInfo;
using Store::StoreManager;

namespace {

// Each path ends with a slash, so a test appends the part it wants. The diamond constants come in
// pairs: the same entry has one cell on the page and one in the diamond dialog, and both have to
// agree.
const std::string kFreeCoin = "StoreManager.coinContent/#0/";
const std::string kFreeDiamond = "StoreManager.diamondContent/#0/";
const std::string kDialogFreeDiamond = "StoreManager.diamondDialogContent/#0/";
const std::string kPack = "StoreManager.diamondContent/#1/";
const std::string kDialogPack = "StoreManager.diamondDialogContent/#1/";
const std::string kTabTip = "/Main/Home/TabBar/Store/Tip";

class StoreTest : public EventsFixture {
protected:
    // Looked up at each call, so a test holds no reference to a manager across a relaunch.
    static StoreManager& Shop() { return *StoreManager::Instance(); }
    // A launch's own copy.
    static const Store::StoreData& Catalogue() {
        return Engine::LoadTable<Store::StoreData>("GameData/StoreData");
    }

    // The default argument is evaluated where the helper is called, so a failure inside it can be
    // reported at the test's own line.
    void OpenShop(Here here = Here::current()) { TapAndSettle("/Main/Home/TabBar/Store", here); }
    // Taps a button that shows the reward popup, and dismisses it.
    void Take(const std::string& button, Here here = Here::current()) {
        Tap(button, here);
        // The popup needs time to come up before its close button can be tapped.
        Wait(2.5, here);
        TapAndSettle("@GetAssetAnim.CloseAnim", here);
    }
    // Two presses within one frame, as a quick double tap gives them.
    void PressTwice(const std::string& button) {
        // The handler is called directly and no frame runs between the two calls. The second one
        // therefore meets only what the first changed at once, not what a later frame would hide.
        auto& press = At<Engine::Button>(button).onClick;
        press();
        press();
        Frames(1);
    }
    static float RechargedToday() {
        // Reads the saved records afresh, keyed by the timestamp of the day's start. A day without
        // a record counts as 0, so money from an earlier day never shows up here.
        const auto records = Store::EveryDay::DataManager::LoadDailyRechargeData();
        const auto today = Utils::GetTimeStamp(Engine::DateTime::Today());
        return records.ContainsKey(today) ? records.At(today).money : 0;
    }
};

TEST_F(StoreTest, AFreeCoinOfferWaitsFiveMinutesBetweenClaimsAndRenewsOnTheNextDay) {
    utcOffsetHours = -5;
    LaunchOnDay(1, 23, 50);
    OpenShop();
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 3/3");
    EXPECT_EQ(Shop().MainTipCount(), 2) << "the free coins and the free diamonds";
    EXPECT_TRUE(Shown(kFreeCoin + "Tip"));

    const int coins = Assets().Coin();
    PressTwice(kFreeCoin + "BuyBtn");
    EXPECT_EQ(Assets().Coin(), coins + 300) << "a double tap claims once";
    EXPECT_TRUE(Shown(kFreeCoin + "Countdown"));
    EXPECT_EQ(Text(kFreeCoin + "Countdown/Text"), "05:00");
    EXPECT_FALSE(Shown(kFreeCoin + "Tip"));
    EXPECT_EQ(Shop().MainTipCount(), 1);

    // Away for a minute, then with the clock set back an hour: the wait goes on where it stood.
    Relaunch(60);
    OpenShop();
    EXPECT_FALSE(Shown(kFreeCoin + "BuyBtn"));
    // The wait began at 05:00 and 60 seconds passed outside the game, which leaves 04:00 less the
    // few seconds spent opening the shop. Comparing only "03:5" allows up to ten of those seconds,
    // and both relaunches must fit within them.
    EXPECT_TRUE(Text(kFreeCoin + "Countdown/Text").starts_with("03:5")) << Text(kFreeCoin + "Countdown/Text");
    Relaunch(-3600);
    OpenShop();
    EXPECT_TRUE(Text(kFreeCoin + "Countdown/Text").starts_with("03:5")) << Text(kFreeCoin + "Countdown/Text");
    // Longer than the 03:5x that is left, so the wait ends while the page is open and the cell has
    // to bring its button back by itself.
    Wait(240);
    EXPECT_TRUE(Shown(kFreeCoin + "BuyBtn"));
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 2/3");
    EXPECT_EQ(Shop().MainTipCount(), 2);
    EXPECT_TRUE(Shown(kTabTip));

    // The last claim of the day leaves no wait and no red dot.
    Do(R"(quit
set text ShopFreeCoin {"count":2,"openTime":"2026030123:40:00"})");
    // The saved text was set between quitting and this launch, so that the launch reads it. It
    // holds two claims and an open time of 23:40, already past at 23:58, which leaves the third
    // claim on offer as "Free 1/3".
    LaunchOnDay(1, 23, 58);
    OpenShop();
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 1/3");
    Tap(kFreeCoin + "BuyBtn");
    EXPECT_TRUE(Shown(kFreeCoin + "Done"));
    EXPECT_FALSE(Shown(kFreeCoin + "Countdown"));
    EXPECT_EQ(Shop().MainTipCount(), 1);
    // Midnight is about 120 of these 600 seconds away, so the day changes with the page open.
    Wait(600);
    EXPECT_FALSE(Shown(kFreeCoin + "Done")) << "midnight in play brings the new day's claims";
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 3/3");
    EXPECT_EQ(Shop().MainTipCount(), 2);

    // The same renewal, this time read from the save by a launch on the new day.
    LaunchOnDay(2, 0, 1);
    OpenShop();
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 3/3");
    EXPECT_TRUE(Shown(kFreeCoin + "Tip"));
}

TEST_F(StoreTest, AClaimThatCrossesMidnightWaitsNeitherInPlayNorAfterARelaunch) {
    LaunchOnDay(1, 23, 58);
    OpenShop();
    Tap(kFreeCoin + "BuyBtn");
    // The claim is made just after 23:58. These 100 seconds end before midnight and the next 25
    // pass it, as long as opening the shop took less than 20. The five-minute wait would have
    // lasted until 00:03, so only the change of day can bring the button back.
    Wait(100);
    EXPECT_FALSE(Shown(kFreeCoin + "BuyBtn")) << "the wait runs until midnight";
    Wait(25);
    EXPECT_TRUE(Shown(kFreeCoin + "BuyBtn")) << "another day ignores the wait";
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 3/3") << "the count of the new day";

    LaunchOnDay(5, 23, 58);
    OpenShop();
    Tap(kFreeCoin + "BuyBtn");
    // Three minutes after the claim, with two of the five minutes still to run.
    LaunchOnDay(6, 0, 1);
    OpenShop();
    EXPECT_TRUE(Shown(kFreeCoin + "BuyBtn")) << "another day ignores the wait";
    EXPECT_EQ(Text(kFreeCoin + "BuyBtn/Cost"), "Free 3/3");
}

TEST_F(StoreTest, AFreeDiamondClaimMovesBothCellsOfTheOfferToTheirWait) {
    LaunchOnDay(1);
    OpenShop();
    const int diamonds = Assets().Diamond();
    const int claim = Catalogue().diamondInfos[0].contentNum;
    PressTwice(kFreeDiamond + "Ads/AdBtn");
    EXPECT_EQ(Assets().Diamond(), diamonds + claim);
    EXPECT_EQ(Shop().MainTipCount(), 1);
    for (const std::string& cell : {kFreeDiamond, kDialogFreeDiamond}) {
        // IsActive is asked instead of Shown because the dialog has not been opened yet, and its
        // cell must be up to date all the same.
        EXPECT_FALSE(At(cell + "Ads/AdBtn").IsActive()) << cell;
        EXPECT_TRUE(At(cell + "Ads/Countdown").IsActive()) << cell;
        EXPECT_EQ(Text(cell + "Ads/Count"), "Free today: 2/3") << cell;
    }

    // Claimed in the dialog this time; the page's cell follows, and the red dot drops once.
    Relaunch(301);
    // The 301 seconds away have outlasted the wait, so the free diamonds count again beside the
    // free coins.
    EXPECT_EQ(Shop().MainTipCount(), 2);
    // The page itself is not opened after this relaunch. Its cell is checked below through
    // IsActive and must still follow the claim made in the dialog.
    Shop().OpenDiamondDialog();
    Wait(1);
    Tap(kDialogFreeDiamond + "Ads/AdBtn");
    EXPECT_EQ(Assets().Diamond(), diamonds + 2 * claim);
    EXPECT_EQ(Shop().MainTipCount(), 1);
    EXPECT_TRUE(At(kFreeDiamond + "Ads/Countdown").IsActive());
    EXPECT_EQ(Text(kFreeDiamond + "Ads/Count"), "Free today: 1/3");
}

TEST_F(StoreTest, TheFirstTakeOfADiamondPackIsDoubledOnceAndEveryTakeIsRecorded) {
    LaunchOnDay(1);
    OpenShop();
    // Copied, because the test launches again below and the catalogue belongs to one launch.
    const CommodityInfo pack = Catalogue().diamondInfos[1];
    EXPECT_EQ(Text(kPack + "Pay/BuyBtn/Text"), "Take");
    EXPECT_TRUE(Shown(kPack + "First"));
    const int diamonds = Assets().Diamond();
    Take(kPack + "Pay/BuyBtn");
    EXPECT_EQ(Assets().Diamond(), diamonds + 2 * pack.contentNum);
    // The task adds up the diamonds granted, doubling included, while the recharge record below
    // takes the plain cost. A pack of 60 would add 120 here on its first take and 60 on the next,
    // which gives the 180 expected on the second day.
    EXPECT_EQ(Get("Day7Task_Day1Recharge2"), std::to_string(2 * pack.contentNum));
    EXPECT_EQ(Get(pack.commodityId), "1");
    EXPECT_FLOAT_EQ(RechargedToday(), pack.cost);
    EXPECT_FALSE(At(kPack + "First").IsActive());
    EXPECT_FALSE(At(kDialogPack + "First").IsActive());

    // The next day, in the dialog's cell.
    LaunchOnDay(2);
    Shop().OpenDiamondDialog();
    Wait(1);
    EXPECT_FALSE(At(kDialogPack + "First").IsActive());
    EXPECT_TRUE(At("StoreManager.diamondContent/#2/First").IsActive());
    Take(kDialogPack + "Pay/BuyBtn");
    EXPECT_EQ(Assets().Diamond(), diamonds + 3 * pack.contentNum)
        << "granted once, whichever cell is pressed";
    EXPECT_EQ(Get("Day7Task_Day1Recharge2"), std::to_string(3 * pack.contentNum));
    // One cost and not two, since each day has its own record.
    EXPECT_FLOAT_EQ(RechargedToday(), pack.cost);
    EXPECT_TRUE(At(kPack + "Pay/Done").IsActive()) << "both cells show the pack taken";
}

// Each coupon and diamond pack on the page, and a pack taken in the diamond dialog: every take pays once, the
// last of the day leaves the done mark, and neither a relaunch nor a clock set back a day brings a take back.
TEST_F(StoreTest, EachOfferTakenDirectlyHasItsOwnDailyLimit) {
    // One offer with the cell it is taken from. Diamond cells keep their button, count and done
    // mark under "Pay/", coupon cells directly under the cell, as in
    // "diamondContent/#2/Pay/BuyBtn" against "adCouponContent/#0/BuyBtn".
    struct Offer {
        std::string cell;
        // A copy, so it stays valid through the launches later in the test.
        CommodityInfo info;
        AssetType asset;
        std::string Button() const { return cell + (asset == AssetType::Diamond ? "Pay/" : "") + "BuyBtn"; }
        std::string Part(const char* name) const {
            return cell + (asset == AssetType::Diamond ? "Pay/" : "") + name;
        }
    };
    // Day 2 leaves an earlier day to set the clock back to, and 23:00 leaves an hour for all the
    // takes before the limits renew.
    LaunchOnDay(2, 23);
    std::vector<Offer> offers;
    const auto& coupons = Catalogue().adCouponInfos;
    for (int index = 0; index < std::ssize(coupons); ++index) {
        offers.push_back(
            {fmt::format("StoreManager.adCouponContent/#{}/", index), coupons[index], AssetType::AdCoupon});
    }
    const auto& diamonds = Catalogue().diamondInfos;
    // Entry 0 is the free offer, which has a wait and other parts, so the packs start at 1.
    for (int index = 1; index < std::ssize(diamonds); ++index) {
        // Pack 1 is taken in the dialog and the others on the page, so one run covers both lists.
        const char* list = index == 1 ? "diamondDialogContent" : "diamondContent";
        offers.push_back(
            {fmt::format("StoreManager.{}/#{}/", list, index), diamonds[index], AssetType::Diamond});
    }
    const auto held = [](AssetType asset) {
        return asset == AssetType::Diamond ? Assets().Diamond() : Assets().ADCoupon();
    };
    // Does nothing for an offer on the page. The dialog has to be closed again after use, since
    // the next offer may lie on the page.
    const auto open = [&](const Offer& offer) {
        if (offer.cell.starts_with("StoreManager.diamondDialog")) {
            Shop().OpenDiamondDialog();
            Wait(1);
        }
    };
    const auto close = [&](const Offer& offer) {
        if (offer.cell.starts_with("StoreManager.diamondDialog")) {
            Shop().CloseDiamondDialog();
            Wait(1);
        }
    };
    const auto left = [](int count) { return fmt::format("Left today: {}", count); };

    OpenShop();
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.info.commodityId);
        ASSERT_GT(offer.info.dailyCount, 0);
        open(offer);
        const int before = held(offer.asset);
        for (int take = 0; take < offer.info.dailyCount; ++take) {
            // Read before each take: a limit of 3 shows 3, 2 and 1 here, and 0 after the loop.
            EXPECT_EQ(Text(offer.Part("Count")), left(offer.info.dailyCount - take));
            Take(offer.Button());
        }
        // The very first take of a diamond pack pays double, which adds one more content. With 60
        // diamonds twice a day that is 60 * 2 + 60 = 180. Coupons have no such bonus.
        const int first = offer.asset == AssetType::Diamond ? offer.info.contentNum : 0;
        EXPECT_EQ(held(offer.asset) - before, offer.info.contentNum * offer.info.dailyCount + first);
        EXPECT_EQ(Text(offer.Part("Count")), left(0));
        EXPECT_FALSE(Shown(offer.Button()));
        EXPECT_TRUE(Shown(offer.Part("Done")));
        close(offer);
    }
    const float recharged = RechargedToday();

    // A take past the limit is refused, though its button is pressed.
    const auto refused = [&](Here here = Here::current()) {
        for (const Offer& offer : offers) {
            SCOPED_TRACE(offer.info.commodityId);
            const int before = held(offer.asset);
            // The button is hidden by now, so its handler is called directly to prove that the
            // limit does not rest on hiding it.
            At<Engine::Button>(offer.Button()).onClick();
            Frames(1);
            EXPECT_EQ(held(offer.asset), before) << "line " << here.line();
            EXPECT_EQ(Text(offer.Part("Count"), here), left(0));
            EXPECT_TRUE(At(offer.Part("Done")).IsActive()) << "line " << here.line();
            EXPECT_FALSE(At(offer.Button()).IsActive()) << "line " << here.line();
        }
    };
    refused();
    EXPECT_FLOAT_EQ(RechargedToday(), recharged) << "a refused take records nothing";
    Relaunch(30);
    refused();
    // The clock set back a day.
    LaunchOnDay(1, 23);
    // The takes were made on day 2. Only a later day renews them, so day 1 still counts as used
    // up.
    refused();

    LaunchOnDay(3, 0, 1);
    OpenShop();
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.info.commodityId);
        open(offer);
        EXPECT_EQ(Text(offer.Part("Count")), left(offer.info.dailyCount));
        const int before = held(offer.asset);
        Take(offer.Button());
        EXPECT_EQ(held(offer.asset) - before, offer.info.contentNum) << "a first take is doubled only once";
        close(offer);
    }
}

TEST_F(StoreTest, CoinsCostDiamondsAndCouponsAreTakenDirectly) {
    // Set before the launch. The first coin offer costs 40 of the 100 diamonds, which leaves 60,
    // and the refused one must change neither balance.
    Do("set int AssetDiamond 100");
    LaunchOnDay(1);
    OpenShop();
    const int coins = Assets().Coin();
    Tap("StoreManager.coinContent/#1/BuyBtn");
    EXPECT_EQ(Assets().Coin(), coins + 1500);
    EXPECT_EQ(Assets().Diamond(), 60);
    Tap("StoreManager.coinContent/#3/BuyBtn");
    EXPECT_EQ(Assets().Coin(), coins + 1500) << "300 diamonds are more than the player has";
    EXPECT_EQ(Assets().Diamond(), 60);

    const std::string bundle = "StoreManager.adCouponContent/#1/";
    const CommodityInfo& coupons = Catalogue().adCouponInfos[1];
    EXPECT_EQ(Text(bundle + "BuyBtn/Text"), "Take");
    Take(bundle + "BuyBtn");
    EXPECT_EQ(Assets().ADCoupon(), coupons.contentNum);
    EXPECT_FLOAT_EQ(RechargedToday(), coupons.cost);
}

TEST_F(StoreTest, APackageGrantsItsAssetsAndOnlyAStarterIsRemembered) {
    LaunchOnDay(1);
    struct Case {
        const char* id;
        int coins, diamonds;
        bool isStarterTaken;
    };
    // The order matters, because the starter flag is checked after every case and stays set once
    // the starter is bought. The two packages that grant nothing here have to come first.
    for (const Case& package : {Case{"Unknown", 0, 0, false}, Case{"HeroPackage", 0, 0, false},
                                Case{"StarterPackage", 2000, 100, true}}) {
        const int coins = Assets().Coin();
        const int diamonds = Assets().Diamond();
        Shop().BuyPackage(package.id);
        EXPECT_EQ(Assets().Coin() - coins, package.coins) << package.id;
        EXPECT_EQ(Assets().Diamond() - diamonds, package.diamonds) << package.id;
        EXPECT_EQ(StoreManager::GetPackageIsUnlocked(Store::PackageType::Starter), package.isStarterTaken)
            << package.id;
        EXPECT_FALSE(StoreManager::GetPackageIsUnlocked(Store::PackageType::Special));
        // A package may bring up several popups or none, so they are closed until no more is
        // shown.
        Wait(3);
        while (Shown("@GetAssetAnim.CloseAnim")) TapAndSettle("@GetAssetAnim.CloseAnim");
    }
    Relaunch();
    EXPECT_TRUE(StoreManager::GetPackageIsUnlocked(Store::PackageType::Starter));
}

}  // namespace
