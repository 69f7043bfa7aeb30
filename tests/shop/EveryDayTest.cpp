/*
 * Checks the dialog of newcomer packs, daily packs, daily discounts and recharge cards, mostly
 * through the clock. Three boundaries are in play: newcomer packs end by universal time, sets and
 * daily limits renew at 16:00 local time, and recharge records go by the local date of the launch.
 * A set is chosen at a launch and kept until a later one, while its limits also renew in play.
 * Tests therefore launch on both sides of a boundary, then set the clock back to show that nothing
 * is given twice.
 */
#include <fmt/core.h>

#include "EventsFixture.h"
#include "core/BaseAction.h"
#include "core/utils/TimeUtils.h"
#include "engine/widgets/Button.h"
#include "shop/everyday/EveryDayManager.h"

using namespace Store::EveryDay;

namespace {

const std::string kTabs = "EveryDayDialogView.tabContent/";
const std::string kNewcomer = "EveryDayDialogView.newcomerPackContent/";
const std::string kDaily = "EveryDayDialogView.dailyPackContent/";
const std::string kDiscount = "EveryDayDialogView.dailyDiscountContent/";
const std::string kRecharge = "EveryDayDialogView.rechargeContent/";
const std::string kTime = "EveryDayDialogView.newcomerPackTimeTv";
const std::string kBuyAll = "EveryDayDialogView.dailyDiscountBuyAllBtn";
const std::string kBuyAllLeft = "EveryDayDialogView.dailyDiscountBuyAllLeft";
const std::string kBuyAllDone = "EveryDayDialogView.dailyDiscountBuyAllDone";
const std::string kEntranceTip = "EveryDayManager.packTip";

class EveryDayTest : public EventsFixture {
protected:
    static EveryDayManager& Offers() { return *EveryDayManager::Instance(); }

    // With no tab named, the dialog stays on the one it opens with, which some tests check.
    void Open(const std::string& tab = {}) {
        TapAndSettle("@EveryDayManager.ShowPackDialog");
        if (!tab.empty()) Tap(kTabs + tab);
    }
    // What each of the first recharge cards offers.
    std::string RechargeCards(int count) {
        std::string states;
        for (int card = 0; card < count; ++card) {
            states += "[";
            // Joins every active part, so a card with two states or none shows up in the text as
            // well. It asks the parts themselves whether they are active, and the tests use it
            // before the dialog is opened.
            for (const char* part : {"GoBtn", "ReceiveBtn", "Received", "NotOpen"}) {
                if (At(fmt::format("{}#{}/{}", kRecharge, card, part)).IsActive()) states += part;
            }
            states += "]";
        }
        return states;
    }
};

TEST_F(EveryDayTest, TheDayTableCountsLocalDatesAndSurvivesTheLossOfOneEntry) {
    utcOffsetHours = -8;
    // 22:00 on 1 March is 06:00 on 2 March in universal time, yet the saved first day must be 1
    // March.
    LaunchOnDay(1, 22);
    EXPECT_EQ(Get("FirstGameDateTime"), "2026-03-01 00:00:00");

    // Spoils one saved date. The launch on day 5 must work it out from the others: starting over
    // would put day 1 on 5 March.
    Do("quit\nset text FirstGameDateTime yesterday");
    LaunchOnDay(5);
    EXPECT_NE(TakeProblems(), "");
    EXPECT_EQ(Offers().sevenDateData.at(1), Engine::DateTime(2026, 3, 1));
    EXPECT_EQ(Offers().sevenDateData.at(7), Engine::DateTime(2026, 3, 7));
}

TEST_F(EveryDayTest, NewcomerPacksEndByTheUniversalClock) {
    utcOffsetHours = 9;
    LaunchOnDay(1);
    Open();
    // The packs end at midnight universal time, which is 09:00 here on 4 March. From 10:00 on 1
    // March that is 71 hours, less the seconds already played.
    EXPECT_TRUE(Text(kTime).starts_with("70:59:")) << Text(kTime);
    Tap(kTabs + "DailyPack");
    TapAndSettle("@EveryDayManager.ClosePackDialog");
    Open();
    EXPECT_TRUE(Shown(kNewcomer + "#0")) << "every opening starts on the newcomer tab";
    EXPECT_FALSE(Shown(kDaily + "#0"));

    // One minute before the end: 08:59 here is 23:59 on 3 March in universal time.
    LaunchOnDay(4, 8, 59);
    Open();
    EXPECT_TRUE(Text(kTime).starts_with("00:00:5")) << Text(kTime);
    Do("clock 120\nwait 1.1");
    EXPECT_EQ(Text(kTime), "00:00:00");

    LaunchOnDay(4, 9, 1);
    Open();
    EXPECT_FALSE(Shown(kTabs + "Newcomer"));
    // With the newcomer tab gone, the dialog opens on the daily discounts.
    EXPECT_TRUE(Shown(kBuyAll));
    // The game's time stands where it was: the packs don't come back.
    Relaunch(-120);
    Wait(1);
    Open();
    EXPECT_FALSE(Shown(kTabs + "Newcomer")) << "the clock set back";
}

TEST_F(EveryDayTest, SetsAndDailyLimitsRenewAtTheFirstLaunchAfterFourInTheAfternoon) {
    utcOffsetHours = -5;
    LaunchOnDay(1, 12);
    // The saved text holds both a time and an index, so comparing it whole also catches a set
    // drawn again with the same index.
    const std::string firstChoice = Get("DailyPackSaveData");
    EXPECT_TRUE(firstChoice.ends_with(R"("index":0})")) << firstChoice;
    Open();
    EXPECT_EQ(Claim(kNewcomer + "#0/Buttons/BuyBtn"), CoinsIn(Offers().NewcomerPackData().data[0].rewards));
    Tap(kTabs + "DailyPack");
    EXPECT_EQ(Claim(kDaily + "#0/Buttons/BuyBtn"), CoinsIn(Offers().DailyPackData()[0].data[0].rewards));

    // Later that day, and as 16:00 passes in play: the set stays until the next launch, and its cards show
    // the new day's takes.
    LaunchOnDay(1, 15, 59);
    Open("DailyPack");
    EXPECT_EQ(Get("DailyPackSaveData"), firstChoice);
    EXPECT_TRUE(Shown(kDaily + "#0/Buttons/SoldOut"));
    EXPECT_FALSE(Shown(kDaily + "#0/Buttons/BuyBtn"));
    // Moves from 15:59 past 16:00 without a launch. The limits renew at once, but the chosen set
    // must not change under the player.
    Do("clock 120\nwait 1.1");
    EXPECT_FALSE(Shown(kDaily + "#0/Buttons/SoldOut"));
    EXPECT_TRUE(Shown(kDaily + "#0/Buttons/BuyBtn"));
    EXPECT_EQ(Get("DailyPackSaveData"), firstChoice);

    LaunchOnDay(1, 16, 1);
    const std::string secondChoice = Get("DailyPackSaveData");
    EXPECT_NE(secondChoice, firstChoice);
    EXPECT_NE(Get("DailyDiscountSaveData"), firstChoice);
    Open();
    EXPECT_TRUE(Shown(kNewcomer + "#0/Buttons/SoldOut")) << "a permanent limit never renews";
    Tap(kTabs + "DailyPack");
    // Sells the first pack out in the new period, so that the launches after midnight and with the
    // clock set back have a limit to keep.
    Claim(kDaily + "#0/Buttons/BuyBtn");

    LaunchOnDay(2, 0, 30);
    Open("DailyPack");
    EXPECT_EQ(Get("DailyPackSaveData"), secondChoice) << "midnight is no boundary here";
    EXPECT_TRUE(Shown(kDaily + "#0/Buttons/SoldOut"));

    LaunchOnDay(1, 15);
    Open("DailyPack");
    EXPECT_EQ(Get("DailyPackSaveData"), secondChoice) << "the clock set back to before 16:00";
    EXPECT_TRUE(Shown(kDaily + "#0/Buttons/SoldOut"));
}

TEST_F(EveryDayTest, ASavedSetBeyondTheTableIsDrawnAnew) {
    // The saves carry the present time, so they count as current and the bad index is the one
    // reason to draw anew. The values 99 and -1 lie beyond either end of the table.
    const auto now = Utils::GetTimeStamp(Drive::Session::DefaultTime());
    Do(fmt::format(R"(set text DailyPackSaveData {{"time":{},"index":99}})", now));
    Do(fmt::format(R"(set text DailyDiscountSaveData {{"time":{},"index":-1}})", now));
    LaunchOnDay(1);
    EXPECT_LT(DataManager::LoadDailyPackSaveData().index, std::ssize(Offers().DailyPackData()));
    EXPECT_GE(DataManager::LoadDailyDiscountSaveData().index, 0);
}

TEST_F(EveryDayTest, RedDotsFollowTheGiftsThatAreLeft) {
    LaunchOnDay(1);
    Open();
    // In both lists the first pack can be taken once and the second twice by advertisement. The
    // tab's dot must last until the second advertisement, and the entrance's dot until both lists
    // are done.
    for (const auto& [tab, list] : {std::pair{"Newcomer", kNewcomer}, {"DailyPack", kDaily}}) {
        EXPECT_TRUE(Shown(kEntranceTip));
        Tap(kTabs + tab);
        Claim(list + "#0/Buttons/BuyBtn");
        Claim(list + "#1/Buttons/AdBtn");
        EXPECT_EQ(Text(list + "#1/Buttons/Left"), "Left today: 1");
        EXPECT_TRUE(Shown(kTabs + tab + "/Tip"));
        Claim(list + "#1/Buttons/AdBtn");
        EXPECT_FALSE(Shown(kTabs + tab + "/Tip"));
    }
    EXPECT_FALSE(Shown(kEntranceTip));
    EXPECT_EQ(Get("DailyRechargeData"), "null") << "gifts don't count for the recharge";
    // Still the same period of the packs, so nothing has renewed; by 17:00 the daily gifts are
    // back, and the dot with them.
    LaunchOnDay(1, 11);
    EXPECT_FALSE(Shown(kEntranceTip));
    LaunchOnDay(1, 17);
    EXPECT_TRUE(Shown(kEntranceTip));
}

TEST_F(EveryDayTest, ADiamondPackCostsItsPriceOrIsRefused) {
    LaunchOnDay(1);
    const NewcomerPackDetailData& pack = Offers().DailyPackData()[0].data[3];
    // The test rests on this pack being sold for diamonds, so it stops here if the table changes.
    ASSERT_EQ(pack.costType, CostType::Diamond);
    // One diamond short of the price: the purchase must give no coins and use up none of the daily
    // limit. One more diamond then pays exactly and leaves 0.
    Assets().HandleDiamond(pack.costNum - 1);
    Open("DailyPack");
    Tap(kDaily + "#3/Buttons/BuyBtn");
    EXPECT_EQ(Assets().Coin(), 0);
    EXPECT_EQ(Get("CountDailyData_" + pack.id), "null");

    Assets().HandleDiamond(1);
    EXPECT_EQ(Claim(kDaily + "#3/Buttons/BuyBtn"), CoinsIn(pack.rewards));
    EXPECT_EQ(Assets().Diamond(), 0);
    EXPECT_EQ(Get("DailyRechargeData"), "null");
}

// The set on show, as drawn for the launch.
std::vector<NewcomerPackDetailData> DiscountSet() {
    return EveryDayManager::Instance()->InitDailyDiscountSaveData().data;
}

TEST_F(EveryDayTest, TakingAllTakesWhatIsLeftOfTheSetOnceADayAndPromisesNoSaving) {
    // Noon on 2 March belongs to the period that began at 16:00 the day before. So 15:00 on 1
    // March, used below, falls in the period before it, and 16:01 on 2 March in the next.
    LaunchOnDay(2, 12);
    std::vector<NewcomerPackDetailData> set = DiscountSet();
    Open("DailyDiscount");
    EXPECT_FALSE(Shown(kBuyAll + "/Off")) << "the set costs no less taken whole";
    EXPECT_EQ(Text(kBuyAllLeft), "Left today: 1");
    // Takes one pack alone first, so that taking all has to leave it out of both the payment and
    // the reward.
    EXPECT_EQ(Claim(kDiscount + "#0/Buttons/BuyBtn"), CoinsIn(set[0].rewards));
    EXPECT_EQ(Text(kBuyAllLeft), "Left today: 1");
    EXPECT_EQ(Claim(kBuyAll), CoinsIn(set[1].rewards) + CoinsIn(set[2].rewards))
        << "the pack taken is not paid again";
    int value = 0;
    for (int card = 0; card < 3; ++card) {
        EXPECT_TRUE(Shown(fmt::format("{}#{}/Buttons/SoldOut", kDiscount, card))) << card;
        value += set[card].costNum;
    }
    // The record holds the cost of all three packs, each counted once, whether bought alone or
    // with the rest.
    EXPECT_EQ(DataManager::LoadDailyRechargeData().begin()->second.money, value);
    EXPECT_EQ(Text(kBuyAllLeft), "Left today: 0");
    EXPECT_TRUE(Shown(kBuyAllDone));
    EXPECT_FALSE(Shown(kBuyAll));

    // Pressed again, and after a relaunch with the clock set back to the day of the packs before.
    const std::string choice = Get("DailyDiscountSaveData");
    for (const int day : {2, 1}) {
        if (day != 2) LaunchOnDay(day, 15);
        EXPECT_EQ(Get("DailyDiscountSaveData"), choice) << "the set on show stays";
        const int coins = Assets().Coin();
        // The button is hidden by now and can't be tapped, so its handler is called directly and
        // has to refuse by itself. On the second pass the dialog hasn't even been opened, which is
        // why the checks below use IsActive.
        At<Engine::Button>(kBuyAll).onClick();
        At<Engine::Button>(kDiscount + "#1/Buttons/BuyBtn").onClick();
        Frames(1);
        EXPECT_EQ(Assets().Coin(), coins) << day;
        EXPECT_TRUE(At(kBuyAllDone).IsActive()) << day;
        EXPECT_TRUE(At(kDiscount + "#1/Buttons/SoldOut").IsActive()) << day;
    }

    // The next day of the packs, from 16:00: taken whole first, and then nothing is left of the set.
    LaunchOnDay(2, 16, 1);
    set = DiscountSet();
    Open("DailyDiscount");
    int coins = 0;
    for (const NewcomerPackDetailData& pack : set) coins += CoinsIn(pack.rewards);
    EXPECT_EQ(Claim(kBuyAll), coins);
    EXPECT_FALSE(Shown(kDiscount + "#2/Buttons/BuyBtn"));
    EXPECT_TRUE(Shown(kDiscount + "#2/Buttons/SoldOut"));
}

TEST_F(EveryDayTest, EachRecordedDayEarnsOneRechargeCard) {
    utcOffsetHours = 5.5;
    LaunchOnDay(1);
    // Nothing was bought on day 1, so the first card goes to day 2.
    LaunchOnDay(2, 23, 59);
    EXPECT_EQ(RechargeCards(2), "[GoBtn][NotOpen]") << "a day without an offer leaves no record";
    Do("clock 120");
    // An amount of 0 does not earn the card; the 5 added below does.
    Offers().AddDailyRecharge(0);
    EXPECT_EQ(RechargeCards(1), "[GoBtn]");
    Offers().AddDailyRecharge(5);
    EXPECT_EQ(RechargeCards(2), "[ReceiveBtn][NotOpen]") << "after midnight it is still the launch's day";
    // The key is midnight of 2 March written as universal time. The offset of five and a half
    // hours is not taken off, so the key names a date and not a moment.
    EXPECT_EQ(Get("DailyRechargeData"),
              R"({"keys":[1772409600],"values":[{"day":0,"money":5.0,"isReceive":false}]})");

    LaunchOnDay(4);
    // The second card belongs to day 4, because cards follow the recorded days in order and not
    // the calendar.
    EXPECT_EQ(RechargeCards(3), "[ReceiveBtn][GoBtn][NotOpen]");
    int firstClaims = 0;
    // The action must run for the first card claimed and stay quiet for the second, so two claims
    // leave the count at 1.
    BaseAction::firstRechargeAction.Add(Offers(), [&] { ++firstClaims; });
    Open("DailyRecharge");
    EXPECT_TRUE(Shown(kTabs + "DailyRecharge/Tip"));
    EXPECT_EQ(Claim(kRecharge + "#0/ReceiveBtn"), CoinsIn(Offers().DailyRechargeBaseData().data[0].rewards));
    EXPECT_FALSE(Shown(kTabs + "DailyRecharge/Tip"));
    Offers().AddDailyRecharge(1);
    EXPECT_TRUE(Shown(kTabs + "DailyRecharge/Tip"));
    EXPECT_EQ(Claim(kRecharge + "#1/ReceiveBtn"), CoinsIn(Offers().DailyRechargeBaseData().data[1].rewards));
    EXPECT_EQ(firstClaims, 1);

    LaunchOnDay(4, 1);
    // More money on a day whose card is already claimed neither opens the next card nor brings the
    // claimed one back.
    Offers().AddDailyRecharge(1);
    EXPECT_EQ(RechargeCards(3), "[Received][Received][NotOpen]");
    LaunchOnDay(2);
    EXPECT_EQ(RechargeCards(3), "[Received][Received][NotOpen]");
}

TEST_F(EveryDayTest, TheRechargeTabGoesOnceEveryRecordedDayIsClaimed) {
    DailyRechargeRecords days;
    // Builds seven records with money paid and the card received, keyed by date as the game keeps
    // them.
    for (int day = 1; day <= 7; ++day) days[Utils::GetTimeStamp({2026, 3, day})] = {0, 1, true};
    LaunchOnDay(1);
    // Saved after the first launch, and read by the launch on day 7, which finds nothing left to
    // claim.
    DataManager::SaveDailyRechargeData(days);
    LaunchOnDay(7);
    EXPECT_FALSE(At(kTabs + "DailyRecharge").IsActive());
    LaunchOnDay(8);
    EXPECT_TRUE(At(kTabs + "DailyRecharge").IsActive()) << "today's record is not claimed";
}

// A launch shows only one set of each kind, so the tour can't find a fault in the others.
TEST_F(EveryDayTest, EverySetCanBeShown) {
    LaunchOnDay(1);
    // The longer list sets the count. For the shorter one the index then runs past the end, and
    // the launch draws a valid set in its place.
    const auto setCount = std::max(Offers().DailyPackData().size(), Offers().DailyDiscountData().data.size());
    for (int index = 0; index < static_cast<int>(setCount); ++index) {
        // The present time makes the next launch accept the index; an old time would have it draw
        // another set.
        DataManager::SaveDailyPackSaveData({Utils::GetTimeStamp(true), index});
        DataManager::SaveDailyDiscountSaveData({Utils::GetTimeStamp(true), index});
        LaunchOnDay(1);
        Open();
        for (const char* tab : {"DailyPack", "DailyDiscount"}) {
            Tap(kTabs + tab);
            // An empty list from the layout check means it found nothing to report in this set.
            EXPECT_EQ(Do("layout"), "[]") << tab << index;
        }
    }
}

}  // namespace
