#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/utils/TimeUtils.h"
#include "support/GameTest.h"

namespace {

const std::string kShop = "tap /Main/Home/TabBar/Store\nwait 1";

// A place that counts its claims by the day, with a claim left from the day before the launch.
struct DailyCount {
    const char* name;
    const char* key;
    std::string yesterday;
    // The launch comes a minute before the day ends, at this hour.
    int hour;
    std::string open;
    std::string claim;
    // The saved record after the claim: the new day's first.
    const char* saved;
    // Driver commands that check the place in play after the claim.
    std::string inPlay;
    // Driver commands that open the place after a launch and check that it counts one claim today.
    std::string oneClaimed;
    // The saved record with no claim left on the day of the launch.
    std::string usedUp;
    // Driver commands that check, with the place open, that it shows the next day's claims.
    std::string newDay;
};

void PrintTo(const DailyCount& count, std::ostream* out) { *out << count.name; }

const std::string kSavedYesterday = R"({"count":2,"openTime":"2026030123:50:00"})";
const std::string kUsedUp = R"({"count":3,"openTime":"2026030123:50:00"})";
const std::string kMonthlyCards =
    "wait 1\ntap @MoreController.OpenMoreDetail\nwait 0.5\ntap @MonthlyCardManager.OpenDetail\nwait 1";
const std::string kCard = "MonthlyCardManager.info/#0/Daily/";

std::string OfferDayStamp(int day, int hour) {
    return std::to_string(Utils::GetTimeStamp(Engine::DateTime(2026, 3, day, hour)));
}

const DailyCount kCounts[] = {
    {"FreeCoins", "ShopFreeCoin", kSavedYesterday, 23, kShop, "tap StoreManager.coinContent/#0/BuyBtn",
     R"(^\{"count":1,"openTime":"20260302)",
     "text StoreManager.coinContent/#0/BuyBtn/Cost\nexpect Free 2/3\n"
     "shown StoreManager.coinContent/#0/Countdown\nexpect true",
     kShop + "\ntext StoreManager.coinContent/#0/BuyBtn/Cost\nexpect Free 2/3", kUsedUp,
     "text StoreManager.coinContent/#0/BuyBtn/Cost\nexpect Free 3/3\nshown "
     "StoreManager.coinContent/#0/BuyBtn\nexpect true"},
    {"FreeDiamonds", "ShopFreeDiamond", kSavedYesterday, 23, kShop,
     "tap StoreManager.diamondContent/#0/Ads/AdBtn", R"(^\{"count":1,"openTime":"20260302)",
     "text StoreManager.diamondDialogContent/#0/Ads/Count\nexpect Free today: 2/3",
     kShop + "\ntext StoreManager.diamondDialogContent/#0/Ads/Count\nexpect Free today: 2/3", kUsedUp,
     "text StoreManager.diamondDialogContent/#0/Ads/Count\nexpect Free today: 3/3\n"
     "shown StoreManager.diamondContent/#0/Ads/AdBtn\nexpect true"},
    {"DrawPageBox", "AdBoxState", R"({"count":1,"openTime":"2026022823:50:00"})", 23,
     "tap TabCallback[3]\nwait 1\ntap DrawReward.adBoxTab", "tap DrawReward.adBoxContent/BuyBtn",
     R"(^\{"count":1,"openTime":"20260302)", "",
     "tap TabCallback[3]\nwait 1\ntap DrawReward.adBoxTab\nshown DrawReward.adBoxContent/Done\nexpect true",
     R"({"count":1,"openTime":"2026030123:50:00"})", "shown DrawReward.adBoxContent/BuyBtn\nexpect true"},
    {"EnergyBonus", "EnergyData", R"({"buyNum":4,"buyTime":"2026030123:50:00"})", 23,
     "tap @EnergyManager.OpenBuyEnergyDetail\nwait 1", "tap EnergyManager.adBuyBtn",
     R"(^\{"buyNum":1,"buyTime":"20260302)", "text EnergyManager.remainingAdCount\nexpect Left today: 4",
     "tap @EnergyManager.OpenBuyEnergyDetail\nwait 1\ntext EnergyManager.remainingAdCount\nexpect Left "
     "today: 4",
     R"({"buyNum":5,"buyTime":"2026030123:50:00"})",
     "text EnergyManager.remainingAdCount\nexpect Left today: 5\nshown EnergyManager.adBuyBtn\nexpect true"},
    {"BonusViews", "AdsWatchData", R"({"watchCount":9,"receiveCount":1,"watchTime":"2026030108:00:00"})", 23,
     kShop, "tap StoreManager.coinContent/#0/BuyBtn",
     R"(^\{"watchCount":1,"receiveCount":0,"watchTime":"20260302)",
     "shown AdsManager.receiveRewardTip\nexpect false",
     "wait 1\ntap @MoreController.OpenMoreDetail\nwait 0.3\ntap @AdsManager.OpenAdsRewardDetail\nwait 1\n"
     "text CumulativeAdsRewards.watchCount\nexpect 1",
     R"({"watchCount":9,"receiveCount":1,"watchTime":"2026030108:00:00"})",
     "tap /Main/Home/TabBar/Main\nwait 1\ntap @MoreController.OpenMoreDetail\nwait 0.3\ntap "
     "@AdsManager.OpenAdsRewardDetail\nwait 1\n"
     "text CumulativeAdsRewards.watchCount\nexpect 0"},
    // The daily packs' day turns at 16:00.
    {"DailyPack", "CountDailyData_DailyBonus",
     fmt::format(R"({{"time":{},"count":1}})", Utils::GetTimeStamp(Engine::DateTime(2026, 3, 1, 15))), 15,
     "tap @EveryDayManager.ShowPackDialog\nwait 1\ntap EveryDayDialogView.tabContent/DailyPack",
     "tap EveryDayDialogView.dailyPackContent/#1/Buttons/AdBtn", R"("count":1\}$)",
     "text EveryDayDialogView.dailyPackContent/#1/Buttons/Left\nexpect Left today: 1",
     "wait 1\ntap @EveryDayManager.ShowPackDialog\nwait 1\ntap EveryDayDialogView.tabContent/DailyPack\n"
     "text EveryDayDialogView.dailyPackContent/#1/Buttons/Left\nexpect Left today: 1",
     fmt::format(R"({{"time":{},"count":2}})", OfferDayStamp(1, 15)),
     "text EveryDayDialogView.dailyPackContent/#1/Buttons/Left\nexpect Left today: 2\n"
     "shown EveryDayDialogView.dailyPackContent/#1/Buttons/AdBtn\nexpect true"},
    {"ShopPack", "ShopTakes_ShopCouponOne", fmt::format(R"({{"time":{},"count":1}})", OfferDayStamp(1, 23)),
     23, kShop, "tap StoreManager.adCouponContent/#0/BuyBtn\nwait 2.5\ntap @GetAssetAnim.CloseAnim\nwait 1",
     R"("count":1\}$)", "text StoreManager.adCouponContent/#0/Count\nexpect Left today: 0",
     kShop + "\ntext StoreManager.adCouponContent/#0/Count\nexpect Left today: 0",
     fmt::format(R"({{"time":{},"count":1}})", OfferDayStamp(1, 23)),
     "text StoreManager.adCouponContent/#0/Count\nexpect Left today: 1\n"
     "shown StoreManager.adCouponContent/#0/BuyBtn\nexpect true"},
    {"MonthlyCard", "SubscriptionVipReceiveTimeNormal", "2026030123:50:00", 23, kMonthlyCards,
     "tap " + kCard + "ReceiveBtn\nwait 2.5\ntap @GetAssetAnim.CloseAnim\nwait 1", "^20260302",
     "shown " + kCard + "Received\nexpect true", kMonthlyCards + "\nshown " + kCard + "Received\nexpect true",
     "2026030123:50:00", "shown " + kCard + "ReceiveBtn\nexpect true"},
};

class DailyCountTest : public GameTest, public testing::WithParamInterface<DailyCount> {
protected:
    DailyCountTest() {
        utcOffsetHours = -5;
        Do("set int CompletedGuide 1");
    }
};

TEST_P(DailyCountTest, AClaimAfterTheDayTurnsInPlayStartsTheNewDaysCount) {
    const DailyCount& place = GetParam();
    Do(fmt::format("set text {} {}", place.key, place.yesterday));
    LaunchOnDay(1, place.hour, 59);
    Do(place.open);
    Wait(60);
    Do(place.claim);
    EXPECT_THAT(Get(place.key), testing::ContainsRegex(place.saved));
    Do(place.inPlay);
}

TEST_P(DailyCountTest, AClaimWithTheClockSetBackADayCountsWithTheLaterDaysClaims) {
    const DailyCount& place = GetParam();
    Do(fmt::format("set text {} {}", place.key, place.yesterday));
    LaunchOnDay(2, place.hour, 59);
    Do(place.open);
    Do("clock -86400");
    Do(place.claim);
    // The clock put right, and then set back again while the game is closed.
    for (const double secondsAway : {86400, -86400}) {
        SCOPED_TRACE(secondsAway);
        Relaunch(secondsAway);
        Do(place.oneClaimed);
    }
}

TEST_P(DailyCountTest, AScreenOpenAtTheTurnOfTheDayShowsTheNewDaysClaims) {
    const DailyCount& place = GetParam();
    Do(fmt::format("set text {} {}", place.key, place.usedUp));
    LaunchOnDay(1, place.hour, 58, 30);
    Do(place.open);
    Wait(90);
    Do(place.newDay);
}

INSTANTIATE_TEST_SUITE_P(, DailyCountTest, testing::ValuesIn(kCounts), testing::PrintToStringParamName());

// A screen that counts down to the day's end, with the day's claims used up.
struct DayEnd {
    const char* name;
    // Driver commands before the launch, at 10:00.
    std::string usedUp;
    std::string open;
    // Driver commands that check, with the screen open, that it shows the next day's claims.
    std::string newDay;
};

void PrintTo(const DayEnd& screen, std::ostream* out) { *out << screen.name; }

const DayEnd kDayEnds[] = {
    {"PiggyBank",
     fmt::format("set int PiggyBank 750\nset text ShopTakes_PiggyBank {{\"time\":{},\"count\":1}}",
                 Utils::GetTimeStamp(Engine::DateTime(2026, 3, 1, 9))),
     "tap @PiggyBank.OpenDetail\nwait 1\nshown PiggyBank.againTip\nexpect true",
     "shown PiggyBank.buyBtn\nexpect true\nshown PiggyBank.againTip\nexpect false"},
    {"SignIn", "",
     "wait 1\ntap @MoreController.OpenMoreDetail\nwait 0.5\ntap @SignInManager.OpenSignIn\nwait 1",
     "shown SignInManager.signInTipText\nexpect true\nshown SignInManager.countdown\nexpect false"},
    {"DailySpecials", "",
     kShop + "\ntap EveryDaySpecial.refreshBtn\nwait 1\ntext EveryDaySpecial.refreshCost\nexpect 10",
     "text EveryDaySpecial.refreshCost\nexpect 0"},
};

class DayEndTest : public GameTest, public testing::WithParamInterface<DayEnd> {
protected:
    DayEndTest() {
        Do("set int CompletedGuide 1\nset int GameInit 1");
        // Signed in today, so that the sign-in doesn't open at the launch.
        Do(R"(set text DailySignIn {"signInTime":"2026030109:00:00","cumulativeNum":1})");
    }
};

// The clock moved on while the game runs is believed, and the screen follows it without a launch.
TEST_P(DayEndTest, AScreenOpenWhenTheClockMovesOnADayShowsTheNewDaysClaims) {
    const DayEnd& screen = GetParam();
    if (!screen.usedUp.empty()) Do(screen.usedUp);
    LaunchOnDay(1, 10);
    Do(screen.open);
    Do("clock 86400");
    Wait(2);
    Do(screen.newDay);
}

INSTANTIATE_TEST_SUITE_P(, DayEndTest, testing::ValuesIn(kDayEnds), testing::PrintToStringParamName());

}  // namespace
