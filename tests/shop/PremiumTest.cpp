/*
 * Takes the shop's piggy bank, first recharge gift and monthly cards through their panels on
 * chosen local dates, by taps or by direct calls, and compares the diamonds gained, the badges and
 * the saved records. The offers share state: taking the bank or a diamond pack counts as a
 * recharge too, and the first gift can be claimed in its own panel or on the first recharge card.
 * Many checks build on what earlier steps and launches of the same test left behind, so their
 * order matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "EventsFixture.h"
#include "economy/AdsManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shop/everyday/EveryDayManager.h"
#include "shop/firstrecharge/FirstRechargeManager.h"
#include "shop/monthlycard/MonthlyCardData.h"
#include "shop/monthlycard/MonthlyCardManager.h"
#include "shop/piggy/PiggyBank.h"
#include "ui/home/MoreController.h"

using Store::PiggyBank;
using Store::EveryDay::EveryDayManager;
using Store::EveryDay::DataManager::LoadDailyRechargeData;

namespace {

const std::string kBankTip = "/Main/Home/Pages/Main/LeftMenu/Bank/Tip";
const std::string kFirstEntrance = "FirstRechargeManager.entrance";
const std::string kFirstTip = "FirstRechargeManager.tip";
const std::string kFirstGo = "FirstRechargeManager.gotoRechargeBtn";
const std::string kFirstClaim = "FirstRechargeManager.receiveRewardBtn";
const std::string kCardsTip = "MonthlyCardManager.entranceTip";
const std::string kCards = "MonthlyCardManager.info/";

class PremiumTest : public EventsFixture {
protected:
    static PiggyBank& Bank() { return *PiggyBank::Instance(); }
    static void TakeBonuses(int count) {
        // The bonus is in the bank when the call returns, so the tests can read the bank straight
        // afterwards.
        for (int bonus = 0; bonus < count; ++bonus) Ads::AdsManager::Instance()->ShowRewardedAd({});
    }
    // Taps, dismisses the reward popup, and answers the diamonds gained.
    int ClaimDiamonds(const std::string& button, Here here = Here::current()) {
        const int before = Assets().Diamond();
        Tap(button, here);
        Wait(2.5, here);
        // The popup is closed without asking whether it came, so this is for claims that pay
        // something.
        TapAndSettle("@GetAssetAnim.CloseAnim", here);
        return Assets().Diamond() - before;
    }
    static int DiamondsIn(const std::vector<Asset::RewardInfo>& rewards) {
        int diamonds = 0;
        for (const Asset::RewardInfo& reward : rewards)
            diamonds += reward.assetType == AssetType::Diamond ? reward.rewardNum : 0;
        return diamonds;
    }
    // Reads the first entry of the saved days, which has to exist; on the first date played that
    // entry is today's.
    static float RecordedToday() { return LoadDailyRechargeData().begin()->second.money; }

    // What each card offers: "C" while it can be claimed, "-" once claimed today.
    std::string CardStates() {
        std::string states;
        for (int card = 0; card < 2; ++card) {
            const bool canClaim = Shown(fmt::format("{}#{}/Daily/ReceiveBtn", kCards, card));
            const bool claimed = Shown(fmt::format("{}#{}/Daily/Received", kCards, card));
            // Exactly one of the two nodes should show. Both or neither gives "?", which matches
            // no expected state; a first card taken and a second still open give "-C".
            states += canClaim == claimed ? "?" : canClaim ? "C" : "-";
        }
        return states;
    }
    // From a new player's go button to a pack taken with "Take", and on to the next day.
    void ReachClaimableGift() {
        LaunchOnDay(1);
        OpenGift();
        EXPECT_TRUE(Shown(kFirstGo));
        EXPECT_FALSE(Shown(kFirstClaim));
        EXPECT_FALSE(Shown(kFirstTip));
        TapAndSettle(kFirstGo);
        ASSERT_TRUE(Shown("StoreManager.diamondDialogContent")) << "the way to the diamond packs";
        Claim("StoreManager.diamondDialogContent/#1/Pay/BuyBtn");
        TapAndSettle("@StoreManager.CloseDiamondDialog");
        EXPECT_TRUE(Shown(kFirstTip)) << "without a restart";
        OpenGift();
        EXPECT_TRUE(Shown(kFirstClaim));
        EXPECT_FALSE(Shown(kFirstGo));

        LaunchOnDay(2);
        EXPECT_TRUE(Shown(kFirstTip)) << "an unclaimed gift waits for later days";
    }
    static const std::vector<Asset::RewardInfo>& Gift() {
        return EveryDayManager::Instance()->DailyRechargeBaseData().data[0].rewards;
    }
    // Its buttons wait for the gift to burst open.
    void OpenGift() {
        Tap("@FirstRechargeManager.OpenDetail");
        Wait(2);
    }
    // Other entries light the same badge; this asks only for the cards' share.
    bool CardsLightMore() {
        return At<Main::MoreController>("MoreController").IsTip(At("MonthlyCardManager.entrance"));
    }
    void OpenCards() {
        // The cards' entrance sits in the list that this opens, so the list has to come first.
        Tap("@MoreController.OpenMoreDetail");
        Wait(0.3);
        TapAndSettle("@MonthlyCardManager.OpenDetail");
    }
    static const Store::MonthlyCard::MonthlyCardInfo& Card(int index) {
        return Store::MonthlyCard::MonthlyCardManager::Instance()->Data().vipInfos.at(index);
    }
};

TEST_F(PremiumTest, TheBankOpensFromItsEighteenthBonusAndStopsFillingAtSevenHundredAndFifty) {
    LaunchOnDay(1);
    // Each bonus adds 30 diamonds: 17 make 510, which is still too little, and the eighteenth
    // makes 540.
    TakeBonuses(17);
    EXPECT_EQ(Bank().SavedDiamond(), 510);
    EXPECT_FALSE(Shown(kBankTip));
    TapAndSettle("@PiggyBank.OpenDetail");
    EXPECT_FALSE(Shown("PiggyBank.buyBtn"));
    EXPECT_TRUE(Shown("PiggyBank.getMoreTip"));

    // The panel is still open here, so the checks also show that the button replaces the tip
    // without reopening it.
    TakeBonuses(1);
    EXPECT_EQ(Bank().SavedDiamond(), 540);
    EXPECT_TRUE(Shown(kBankTip));
    EXPECT_TRUE(Shown("PiggyBank.buyBtn"));
    EXPECT_FALSE(Shown("PiggyBank.getMoreTip"));

    // Seven more bonuses fill the bank exactly, 540 + 210 = 750, so the one after them tests the
    // limit itself.
    TakeBonuses(7);
    EXPECT_EQ(Get("PiggyBank"), "750");
    TakeBonuses(1);
    EXPECT_EQ(Get("PiggyBank"), "750") << "a full bank takes no more";

    LaunchOnDay(1, 12);
    EXPECT_TRUE(Shown(kBankTip)) << "a ready bank is ready at the next launch too";
    Bank().AddDiamond(30);
    EXPECT_EQ(Bank().SavedDiamond(), 750);
}

TEST_F(PremiumTest, TakingTheBankPaysOnceReportsTheDiamondsAndCountsAsAnOfferTaken) {
    Do("set int PiggyBank 600");
    LaunchOnDay(1);
    TapAndSettle("@PiggyBank.OpenDetail");
    const int before = Assets().Diamond();
    // The first click hides the button, so a second tap might not reach it. Calling onClick twice
    // with no frame between them puts the second click to the handler itself.
    auto& take = At<Engine::Button>("PiggyBank.buyBtn");
    take.onClick();
    take.onClick();
    EXPECT_EQ(Assets().Diamond() - before, 600) << "a double tap pays once";
    EXPECT_EQ(Get("PiggyBank"), "0");
    EXPECT_FALSE(Shown(kBankTip));
    EXPECT_FALSE(Shown("PiggyBank.buyBtn"));
    EXPECT_GT(RecordedToday(), 0) << "it earns the day's recharge card";
    // Both of the first day's recharge tasks ask for less than 600.
    EXPECT_EQ(Get("Day7Task_Day1Recharge1"), "60");
    // Progress is saved up to what a task asks for: the same 600 diamonds read 60 for the first
    // task and 300 for this one.
    EXPECT_EQ(Get("Day7Task_Day1Recharge2"), "300");

    Wait(2.5);
    TapAndSettle("@GetAssetAnim.CloseAnim");
    LaunchOnDay(1, 11);
    EXPECT_EQ(Bank().SavedDiamond(), 0);
    EXPECT_FALSE(Shown(kBankTip));
}

// A bank that bonuses without a limit refill is taken once a local day, and says when it opens again: at
// midnight in a running game, at once on a later day's launch, and not on the same day's.
TEST_F(PremiumTest, TheBankIsTakenOnceADayAndCountsDownToTheNextDay) {
    Do("set int PiggyBank 600");
    // Forty seconds before midnight: opening the panel and claiming use up some of them, so the
    // countdown below may read from 20 to 39.
    LaunchOnDay(1, 23, 59, 20);
    TapAndSettle("@PiggyBank.OpenDetail");
    EXPECT_EQ(ClaimDiamonds("PiggyBank.buyBtn"), 600);
    // 25 bonuses of 30 fill the emptied bank to 750, so the take already made today is what keeps
    // it shut.
    TakeBonuses(25);
    EXPECT_EQ(Bank().SavedDiamond(), 750);
    EXPECT_FALSE(Bank().CanTake());
    EXPECT_FALSE(Shown("PiggyBank.buyBtn"));
    EXPECT_FALSE(Shown(kBankTip));
    EXPECT_FALSE(Shown("PiggyBank.getMoreTip"));
    EXPECT_TRUE(Shown("PiggyBank.againTip"));
    EXPECT_THAT(Text("PiggyBank.againText"), testing::MatchesRegex("Opens again in 00:00:[23][0-9]"));
    Wait(45);
    EXPECT_TRUE(Shown("PiggyBank.buyBtn")) << "midnight in a running game";
    EXPECT_TRUE(Shown(kBankTip));
    EXPECT_FALSE(Shown("PiggyBank.againTip"));
    EXPECT_EQ(ClaimDiamonds("PiggyBank.buyBtn"), 750);

    Do("quit\nset int PiggyBank 600");
    LaunchOnDay(2, 18);
    EXPECT_FALSE(Bank().CanTake()) << "a launch later on the day of a take";
    EXPECT_FALSE(Shown(kBankTip));
    LaunchOnDay(3, 0, 0, 5);
    EXPECT_TRUE(Bank().CanTake());
    EXPECT_TRUE(Shown(kBankTip));
}

TEST_F(PremiumTest, TheFirstGiftClaimedInItsPanelPaysOnceAndMarksTheRechargeCard) {
    ReachClaimableGift();
    OpenGift();
    auto& manager = At<Store::FirstRecharge::FirstRechargeManager>("FirstRechargeManager");
    const int before = Assets().Diamond();
    // Called on the manager rather than tapped, so that the second call comes with no frame in
    // between.
    manager.ReceiveReward();
    manager.ReceiveReward();
    EXPECT_EQ(Assets().Diamond() - before, DiamondsIn(Gift())) << "a double tap pays once";
    EXPECT_FALSE(Shown(kFirstEntrance));
    Wait(2.5);
    TapAndSettle("@GetAssetAnim.CloseAnim");
    TapAndSettle("@EveryDayManager.ShowPackDialog");
    Tap("EveryDayDialogView.tabContent/DailyRecharge");
    EXPECT_TRUE(Shown("EveryDayDialogView.rechargeContent/#0/Received"));

    LaunchOnDay(3);
    EXPECT_FALSE(Shown(kFirstEntrance));
    EXPECT_TRUE(LoadDailyRechargeData().begin()->second.isReceive);
}

TEST_F(PremiumTest, TheFirstGiftClaimedOnItsRechargeCardLeavesThePanel) {
    ReachClaimableGift();
    TapAndSettle("@EveryDayManager.ShowPackDialog");
    Tap("EveryDayDialogView.tabContent/DailyRecharge");
    // The other way to the same gift: a claim on the card has to remove the panel's entrance too,
    // or the gift would still be on offer there.
    EXPECT_EQ(ClaimDiamonds("EveryDayDialogView.rechargeContent/#0/ReceiveBtn"), DiamondsIn(Gift()));
    EXPECT_FALSE(Shown(kFirstEntrance));
    LaunchOnDay(3);
    EXPECT_FALSE(Shown(kFirstEntrance));
}

TEST_F(PremiumTest, TheFirstGiftsButtonsNeverLookUnableAndTakeAPressOnceTheyHaveAppeared) {
    ReachClaimableGift();
    const std::string close = "FirstRechargeManager.detail/Content/Close";
    const auto& buttons = At<Engine::CanvasGroup>("FirstRechargeManager.detail/Content/Btns");
    const auto& closeImage = At<Engine::Image>(close);
    // OpenGift would wait two seconds and skip the very frames that the loop looks at.
    Tap("@FirstRechargeManager.OpenDetail");
    // Without this flag the loop would also pass if the claim button had not shown at all, since
    // its look is checked only while it is shown.
    bool isClaimSeen = false;
    for (int frame = 0; buttons.alpha < 1; ++frame) {
        ASSERT_LT(frame, 180) << "the buttons come within three seconds";
        Frames();
        isClaimSeen |= Shown(kFirstClaim);
        EXPECT_FALSE(Shown(kFirstClaim) && LooksDimmed(kFirstClaim)) << "frame " << frame;
        EXPECT_FALSE(closeImage.color.a > 0 && LooksDimmed(close)) << "frame " << frame;
    }
    EXPECT_TRUE(isClaimSeen);
    // The loop ends on the first frame with full alpha and no wait follows, so the press has to be
    // taken right then.
    EXPECT_EQ(ClaimDiamonds(kFirstClaim), DiamondsIn(Gift())) << "as soon as it is fully there";
}

TEST_F(PremiumTest, EachMonthlyCardPaysOnceALocalDayWhateverTheClockDoes) {
    utcOffsetHours = -5;
    // At five hours behind, 23:50 on 1 March is already 04:50 on 2 March in universal time, so a
    // claim kept by the universal date would not open again at the local midnight.
    LaunchOnDay(1, 23, 50);
    EXPECT_TRUE(CardsLightMore());
    OpenCards();
    EXPECT_FALSE(CardsLightMore());
    EXPECT_FALSE(At(kCardsTip).IsActive());
    EXPECT_EQ(CardStates(), "CC") << "a new player may claim both";
    EXPECT_EQ(ClaimDiamonds(kCards + "#0/Daily/ReceiveBtn"), DiamondsIn(Card(0).dailyRewards));
    EXPECT_EQ(CardStates(), "-C");
    Do("clock 1200\nwait 1");
    EXPECT_EQ(CardStates(), "CC") << "a midnight in play opens the new day's claim";

    // Each launch, with the states it should find.
    const struct {
        int day, hour;
        const char* states;
        const char* why;
    } launches[] = {
        {1, 23, "CC", "the clock set back before midnight: the game's time stays on 2 March"},
        {2, 0, "CC", "after midnight"},
        {2, 12, "--", "claimed both at noon, see below"},
        {2, 8, "--", "the clock set back within the day"},
        {1, 12, "--", "the clock set back a day pays nothing twice"},
        {3, 9, "CC", "the next day"},
    };
    // The rows run in order, each starting from the claims left by those before: the two made at
    // noon on 2 March give "--" until 3 March.
    for (const auto& launch : launches) {
        LaunchOnDay(launch.day, launch.hour);
        EXPECT_TRUE(CardsLightMore()) << "the dot shows at every launch";
        OpenCards();
        if (launch.day == 2 && launch.hour == 12) {
            ClaimDiamonds(kCards + "#0/Daily/ReceiveBtn");
            ClaimDiamonds(kCards + "#1/Daily/ReceiveBtn");
        }
        EXPECT_EQ(CardStates(), launch.states) << launch.why;
    }
    // The panel is still open from the last row, at 9:00 on 3 March. The clock goes back to 2
    // March, yet the claim has to be kept for 3 March, so the launch at noon finds the first card
    // taken.
    Do("clock -86400");
    ClaimDiamonds(kCards + "#0/Daily/ReceiveBtn");
    LaunchOnDay(3, 12);
    OpenCards();
    EXPECT_EQ(CardStates(), "-C")
        << "a claim with the clock set back in play is for the day on which it opened";
}

}  // namespace
