#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/BaseWorldTest.h"
#include "engine/widgets/Button.h"
#include "shop/everyday/DataManager.h"

namespace {

const std::string kMore = "tap /Main/Home/TabBar/Main\nwait 1\ntap @MoreController.OpenMoreDetail";
const std::string kSignInDays = "SignInManager.signInDetail/Content/List/";
const std::string kFreeCoin = "StoreManager.coinContent/#0/";
const std::string kFreeDiamond = "StoreManager.diamondContent/#0/Ads/";

// What the places that keep a time gave at one launch.
struct Given {
    // The places that gave their day's claims in full, and those that gave part of them.
    std::string claims;
    // The offer of pay for time away.
    std::string pay;
    bool isBoosted = false;
    // Daily-recharge cards opened by an offer taken at the launch.
    int cards = 0;

    bool operator==(const Given&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Given& given) {
        return out << "claims [" << given.claims << "], pay " << given.pay << ", boost "
                   << (given.isBoosted ? "on" : "off") << ", cards " << given.cards;
    }
};

// The claims of every place that counts them by the day.
const std::string kAll = "sign card box coupon special next energy coins diamonds";
// Each launch's pay for two hours or more away, and for less than a minute.
const std::string kTwoHours = "+4,500";
const std::string kAMinute = "+37.5";

const Given kNewDay{kAll, kTwoHours, false, 1};
const Given kNothing{"", kAMinute, false, 0};

// A sequence of clock moves, each followed by a launch, and what each launch must give.
struct Moves {
    const char* name;
    std::vector<std::pair<double, Given>> launches;
};

void PrintTo(const Moves& moves, std::ostream* out) { *out << moves.name; }

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

const Moves kMoves[] = {
    {"ForwardADay", {{kDay, kNewDay}}},
    {"BackAnHourAfterABoostEnded", {{-kHour, kNothing}}},
    {"OnPastMidnightAndBackAcrossIt", {{3 * kHour, kNewDay}, {-3 * kHour, kNothing}}},
    {"BackADay", {{-kDay, kNothing}}},
    {"BackADaySixTimes", std::vector(6, std::pair{-kDay, kNothing})},
    // Put right, that day's claims count as taken, and the next midnight brings the next day's.
    {"AYearAheadAndPutRight", {{365 * kDay, kNewDay}, {-365 * kDay, kNothing}, {3 * kHour, kNewDay}}},
    {"ForwardBackAndForwardAgain",
     {{3 * kHour, kNewDay},
      {-3 * kHour, kNothing},
      {3 * kHour, kNothing},
      {-3 * kHour, kNothing},
      {3 * kHour, kNothing}}},
};

// A player who plays every place at 22:00 on 1 March, five hours behind universal time, takes a boost and
// lets it end in play; then the clock moves, and each launch plays every place again.
class ClockTest : public BaseWorldTest, public testing::WithParamInterface<Moves> {
protected:
    ClockTest() {
        utcOffsetHours = -5;
        Do("set int GameInit 1\nset text Map1/OfflineTime 2026030121:00:00");
    }

    // Plays every place, and takes the offer of the day's recharge: the next of the shop's packs.
    Given PlayEveryPlace() {
        Given given;
        std::string partly;
        const auto count = [&](const char* place, int claims, int limit = 1) {
            std::string& list = claims == limit ? given.claims : partly;
            if (claims > 0) list += (list.empty() ? "" : " ") + std::string(place);
        };
        count("sign", SignIn());
        given.pay = TakePay();
        given.isBoosted = Income() == 150;
        Tap("/Main/Home/TabBar/Store");
        Wait(1);
        const int cardsBefore = OpenCards();
        TakeOffer();
        given.cards = OpenCards() - cardsBefore;
        count("card",
              Claim(kMore + "\nwait 0.5\ntap @MonthlyCardManager.OpenDetail\nwait 1",
                    "MonthlyCardManager.info/#0/Daily/ReceiveBtn", "tap @MonthlyCardManager.CloseDetail"));
        count("box",
              Claim("tap TabCallback[3]\nwait 1\ntap DrawReward.adBoxTab", "DrawReward.adBoxContent/BuyBtn"));
        count("coupon",
              Claim("tap /Main/Home/TabBar/Store\nwait 1", "StoreManager.adCouponContent/#0/BuyBtn"));
        count("special", FreeRefresh());
        const int playDay = PlayDay();
        count("next", playDay > lastPlayDay);
        lastPlayDay = playDay;
        count("energy", Energy(), 5);
        const auto [coins, diamonds] = FreeOffers();
        count("coins", coins, 3);
        count("diamonds", diamonds, 3);
        if (!partly.empty()) given.claims += " | part of " + partly;
        return given;
    }

private:
    // Dismisses the card that a draw reveals and the reward popup that a claim may bring.
    void Settle() {
        Wait(2.5);
        for (int tap = 0; tap < 3 && Shown("DrawReward.resultReceiveBtn"); ++tap) {
            ErrorOf("tap DrawReward.resultReceiveBtn");
            Wait(2);
        }
        if (Shown("@GetAssetAnim.CloseAnim")) Tap("@GetAssetAnim.CloseAnim");
        Wait(1);
    }
    // Opens a place and claims there while the button is shown: the number of claims.
    int Claim(const std::string& open, const std::string& button, const std::string& close = {}) {
        if (!open.empty()) Do(open);
        Wait(0.5);
        int claims = 0;
        for (; claims < 5 && Shown(button); ++claims) {
            Tap(button);
            Settle();
        }
        if (!close.empty()) Do(close + "\nwait 1");
        return claims;
    }
    int SignIn() {
        if (!Shown("SignInManager.signInDetail")) {
            Do(kMore + "\nwait 0.5\ntap @SignInManager.OpenSignIn\nwait 1");
        }
        int claims = 0;
        for (int day = 0; day < 7; ++day) {
            const std::string cell = fmt::format("{}#{}", kSignInDays, day);
            if (!At<Engine::Button>(cell).IsEnabled()) continue;
            Tap(cell);
            Settle();
            ++claims;
        }
        if (Shown("SignInManager.signInDetail")) Do("tap @SignInManager.CloseSignIn\nwait 1");
        return claims;
    }
    std::string TakePay() {
        Tap("/Main/Home/TabBar/Factory");
        Wait(1);
        if (!Shown("OfflineManager.offlineRevenue")) return "none";
        const std::string pay = Text("OfflineManager.rewardText");
        Do("tap OfflineManager.closeBtn\nwait 1");
        return pay;
    }
    int OpenCards() {
        int cards = 0;
        for (const auto& [day, record] : Store::EveryDay::DataManager::LoadDailyRechargeData())
            cards += record.money > 0;
        return cards;
    }
    void TakeOffer() {
        const std::string offer = offers.at(nextOffer++);
        ASSERT_TRUE(Shown(offer)) << offer;
        Tap(offer);
        Settle();
    }
    // The daily specials' free refresh, in the shop.
    int FreeRefresh() {
        if (Text("EveryDaySpecial.refreshCost") != "0") return 0;
        Do("tap EveryDaySpecial.refreshBtn\nwait 1");
        return 1;
    }
    int PlayDay() {
        const std::string saved = Get("NextDayRetain");
        const auto at = saved.find("\"index\":");
        return at == std::string::npos ? 0 : std::stoi(saved.substr(at + 8));
    }
    int Energy() {
        int claims = 0;
        for (; claims < 6; ++claims) {
            Do("tap @EnergyManager.OpenBuyEnergyDetail\nwait 1");
            if (!Shown("EnergyManager.adBuyBtn")) break;
            Tap("EnergyManager.adBuyBtn");
            Settle();
        }
        Do("tap @EnergyManager.CloseBuyEnergyDetail\nwait 1");
        return claims;
    }
    // The free coins and diamonds, each three times a day with a wait of five minutes between.
    std::pair<int, int> FreeOffers() {
        Do("tap /Main/Home/TabBar/Store\nwait 1");
        std::pair<int, int> claims;
        for (int round = 0; round < 4; ++round) {
            bool isWaiting = false;
            for (const auto& [offer, button, claimed] :
                 {std::tuple{kFreeCoin, "BuyBtn", &claims.first}, {kFreeDiamond, "AdBtn", &claims.second}}) {
                if (Shown(offer + button)) {
                    Tap(offer + button);
                    Wait(1.5);
                    ++*claimed;
                }
                isWaiting |= Shown(offer + "Countdown");
            }
            if (!isWaiting) break;
            Wait(301);
        }
        return claims;
    }

    // The shop's packs, each taken once a day, in the order in which they are taken.
    std::vector<std::string> offers{
        "StoreManager.diamondContent/#1/Pay/BuyBtn", "StoreManager.diamondContent/#2/Pay/BuyBtn",
        "StoreManager.diamondContent/#3/Pay/BuyBtn", "StoreManager.diamondContent/#4/Pay/BuyBtn",
        "StoreManager.diamondContent/#5/Pay/BuyBtn", "StoreManager.adCouponContent/#1/BuyBtn",
        "StoreManager.adCouponContent/#2/BuyBtn"};
    int nextOffer = 0;
    // Before the first launch.
    int lastPlayDay = -1;
};

TEST_P(ClockTest, AClockMovedGivesEachClaimPayAndBoostOnceAndOpensARechargeCardOnlyOnALaterDay) {
    LaunchOnDay(1, 22);
    Base().CurrentMap->At("Barracks").SetActive(false);
    EXPECT_EQ(PlayEveryPlace(), (Given{kAll, "+2,250", false, 1}));
    Do("tap /Main/Home/TabBar/Factory\nwait 1\ntap @SpecialSkillManager.OpenDetail\nwait 0.6");
    Tap("SpecialSkillManager.incomeItem/AdBtn");
    Do("tap @SpecialSkillManager.CloseDetail\nwait 1");
    Wait(1201);
    ASSERT_EQ(Income(), 75) << "the boost ended in play";

    int launch = 0;
    for (const auto& [seconds, given] : GetParam().launches) {
        SCOPED_TRACE(fmt::format("launch {}, the clock moved by {} s", ++launch, seconds));
        Relaunch(seconds);
        Wait(1);
        EXPECT_EQ(PlayEveryPlace(), given);
    }
}

INSTANTIATE_TEST_SUITE_P(, ClockTest, testing::ValuesIn(kMoves), testing::PrintToStringParamName());

}  // namespace
