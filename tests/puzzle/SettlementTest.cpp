/*
 * Ends runs by victory, by a fallen castle or by a full board, and follows the money and the
 * panels from there. The helpers bring a run to its end and wait for the panel; the tests then tap
 * its buttons and compare the saved assets, the checkpoint and the owed reward. Time stands still
 * while a result is shown, so the time scale is checked along with them. Pay is the wave number
 * times the coin multiple, which is why many tests set NowWave first.
 */
#include "economy/AssetManager.h"
#include "engine/platform/Time.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/talents/TalentManager.h"
#include "support/BattleTest.h"
#include "ui/shell/MenuManager.h"
#include "ui/story/DialogueManager.h"

#include <functional>

namespace {

using namespace Engine;
using Zumblo::FailType;
using Zumblo::Talent::TalentManager;

constexpr char kRevive[] = "SettlementManager.reviveDetail";
constexpr char kFail[] = "SettlementManager.failDetail";
constexpr char kVictory[] = "SettlementManager.victoryDetail";

class SettlementTest : public BattleTest {
protected:
    // Takes off all the health the castle has, then waits for the revive offer, or for the fail
    // panel once no revive is left.
    void LoseCastle() {
        Level().Castle->UpdateHealth(-Level().Castle->NowHealth());
        Wait(0.4);
    }
    void Win() {
        Level().Win();
        Wait(2.6);
    }
    // The start button shows before the way home is finished, hence the further wait.
    void WaitForHome() {
        WaitUntil([&] { return Shown("MainManager.startBtn"); });
        Wait(1.5);
    }
    static size_t Cells() { return Zumblo::ZumbloManager::Instance()->GetAllBlockPos().size(); }
    // The key doesn't exist until coins have been paid, and reads as "null" until then.
    int Coins() { return Get("AssetCoin") == "null" ? 0 : std::stoi(Get("AssetCoin")); }
};

TEST_F(SettlementTest, ARunIsRevivedThreeTimesAndOnlyOnceForFree) {
    // Revives cost 30, 60 and 90. The 100 pays for the first and leaves 70, the second is taken
    // for free, and the third is 20 short until the test adds them.
    Do("set int AssetDiamond 100");
    StartQuietRun();
    const size_t cells = Cells();
    LoseCastle();
    EXPECT_EQ(Time::Scale(), 0);
    Tap("@SettlementManager.ReviveUseDiamond");
    EXPECT_NE(ErrorOf("tap @SettlementManager.ReviveUseDiamond"), "") << "a double tap would pay twice";
    EXPECT_EQ(Get("AssetDiamond"), "70");
    EXPECT_TRUE(IsGoing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Level().Castle->NowHealth(), Level().Castle->MaxHealth());
    // The castle fell here, so the board keeps its cells. After the loss by a full board below,
    // the revive has to empty it.
    EXPECT_EQ(Cells(), cells);
    EXPECT_NE(Get("TempMapLevel"), "null");

    Game().GameOver(false, FailType::Full);
    Wait(0.4);
    // The price rises with each revive of the run, a free one included: the third costs 90 though
    // just one was paid for before it.
    EXPECT_EQ(Text("@SettlementManager.ReviveUseDiamond/Cost"), "60");
    Tap("@SettlementManager.ReviveUseAd");
    EXPECT_EQ(Cells(), 0u);
    Wait(0.4);

    LoseCastle();
    EXPECT_FALSE(Shown("@SettlementManager.ReviveUseAd"));
    // The button is dimmed but can still be tapped, and answers with the toast instead of a
    // revive.
    EXPECT_TRUE(LooksDimmed("@SettlementManager.ReviveUseDiamond"));
    Tap("@SettlementManager.ReviveUseDiamond");
    EXPECT_FALSE(IsGoing()) << "70 diamonds are not 90";
    EXPECT_EQ(Text("MenuManager.AssetAnimParent/ProhibitTip"), "Not enough diamonds");
    const Rect toastFrom = At("MenuManager.AssetAnimParent/ProhibitTip").WorldRect();
    Wait(0.9);
    // The toast moves while it shows. The union of its first and its later rectangle stands for
    // the whole path between them.
    const Rect toastPath = toastFrom.Union(At("MenuManager.AssetAnimParent/ProhibitTip").WorldRect());
    for (const char* button : {"DiamondBtn", "AdBtn", "Close"}) {
        EXPECT_FALSE(toastPath.Overlaps(At(std::string(kRevive) + "/Content/~" + button).WorldRect()))
            << "the toast covers " << button;
    }
    Asset::AssetManager::Instance()->HandleDiamond(20);
    // The offer has to notice the new diamonds while it is open: 70 + 20 = 90.
    EXPECT_FALSE(LooksDimmed("@SettlementManager.ReviveUseDiamond"));
    Tap("@SettlementManager.ReviveUseDiamond");
    EXPECT_EQ(Get("AssetDiamond"), "0");

    // Longer than the countdown of the offer, which would have given up by now if the revive had
    // not ended it.
    Wait(16);
    EXPECT_FALSE(Shown(kFail)) << "the countdown went on";
    // All three revives are used, so the loss goes straight to the fail panel.
    LoseCastle();
    EXPECT_FALSE(Shown(kRevive));
    EXPECT_TRUE(Shown(kFail));
}

// A run left after its free revive, for home or by closing the game, and continued, goes on with the revives
// it has used; a checkpoint saved before they were kept continues with all of them.
TEST_F(SettlementTest, AContinuedRunGoesOnWithTheRevivesItHasUsed) {
    // Each way of leaving comes with the number of revives shown after the run is continued, and
    // whether the free one is still among them.
    const struct {
        const char* way;
        std::function<void()> leave;
        const char* left;
        bool isFreeOffered;
    } ways[] = {
        {"left for home",
         [&] { Do("tap @GameManager.OpenPauseDetail\nwait 0.6\ntap @GameManager.GoHome\nwait 3"); }, "2",
         false},
        {"closed", [&] { Do("quit\nlaunch\nwait 1"); }, "2", false},
        {"saved without its revives",
         [&] {
             // Overwrites the checkpoint, while the game is closed, with one that has no entry for
             // revives.
             Do(R"(quit
                   set text TempMapLevel {"mapItem":0,"mapIndex":0,"level":0,"allGridPos":[],"castleHealth":100}
                   launch
                   wait 1)");
         },
         "3", true},
    };
    for (const auto& [way, leave, left, isFreeOffered] : ways) {
        SCOPED_TRACE(way);
        StartQuietRun();
        LoseCastle();
        Tap("@SettlementManager.ReviveUseAd");
        Wait(0.4);
        leave();
        Do("tap MainManager.startBtn\nwait 0.6\ntap MainManager.continueBtn");
        WaitUntil(IsGoing);
        // This run comes from the continue button and not from StartQuietRun, so spawning has to
        // be stopped here.
        Level().StopSpawn();
        Wait(1.5);
        LoseCastle();
        EXPECT_EQ(Text(std::string(kRevive) + "/Content/ReviveCount/Text"), left);
        EXPECT_EQ(Shown("@SettlementManager.ReviveUseAd"), isFreeOffered);
        Do("quit");
    }
}

TEST_F(SettlementTest, TheCountdownGivesUpAndARestartBeginsAfreshAndEasier) {
    StartQuietRun();
    // Gives the run a talent, a wave and so a reward, which makes it visible below that the
    // restart clears the first two.
    TalentManager::Instance()->LevelUpByType(0);
    Level().NowWave = 1;
    LoseCastle();
    // With the 0.4 s in LoseCastle this is 14.8 s into the offer, just before the countdown ends.
    // Two seconds later it must have given up and paid for one wave.
    Wait(14.4);
    EXPECT_FALSE(Shown(kFail));
    Wait(2);
    EXPECT_EQ(Get("AssetCoin"), std::to_string(Level().RewardCoinMultiple));

    // Read before the restart, as a restart from the fail panel must not cost energy.
    const std::string energy = Get("Energy");
    Tap("SettlementManager.restartBtn");
    WaitUntil(IsGoing);
    EXPECT_FLOAT_EQ(Level().ReduceDifficulty, 0.9f);
    EXPECT_EQ(Level().NowWave, 0);
    EXPECT_TRUE(TalentManager::Instance()->CurrentSelectTalents.empty());
    EXPECT_EQ(Get("Energy"), energy);
    EXPECT_EQ(Time::Scale(), 1);

    LoseCastle();
    // The earlier run ended without a revive, and the new one has its full three.
    EXPECT_EQ(Text(std::string(kRevive) + "/Content/ReviveCount/Text"), "3");
}

TEST_F(SettlementTest, AVictoryPaysAtOnceAndItsBonusComesOnTop) {
    StartQuietRun();
    Level().NowWave = 7;
    Level().RewardCoinMultiple = 10;
    Win();
    // 7 waves * 10 coins, paid before any button is tapped.
    EXPECT_EQ(Get("AssetCoin"), "70");
    EXPECT_EQ(Text(std::string(kVictory) + "/Content/AdReward/List/#2/Num"), "x30");
    // The first reward is still open on the panel; it counts as taken only after a button has been
    // used, as the check below shows.
    EXPECT_EQ(Get("MainFirstReward1"), "null");
    Tap(std::string(kVictory) + "/AdBtn");
    WaitForHome();
    // The bonus adds 105, one and a half times the 70 already paid.
    EXPECT_EQ(Get("AssetCoin"), "175");
    EXPECT_EQ(Get("MainFirstReward1"), "1");
    EXPECT_EQ(Text("MapInfoItem.levelNumText"), "1-2");
    EXPECT_EQ(Time::Scale(), 1);
}

// The checkpoint ends in the frame that ends the run, which pays for it or, while a revive is on offer, owes
// what the loss pays: a game killed before goes on from the checkpoint, one killed after has been paid.
TEST_F(SettlementTest, ARunEndsInTheFrameThatPaysForIt) {
    for (const bool isVictory : {true, false}) {
        SCOPED_TRACE(isVictory ? "a victory" : "a loss");
        StartQuietRun();
        Level().NowWave = 2;
        Level().SaveTempMapData();
        // The coins carry over from the first round of the loop, so the pay is compared as a
        // difference.
        const int before = Coins();
        if (isVictory) {
            Level().Win();
            Frames();
        } else {
            LoseCastle();
            EXPECT_EQ(Get("TempMapLevel"), "null") << "a lost run is over, though it may yet be revived";
            // The reward is written down as owed while the offer stands, so that closing the game
            // now can't lose it. The coins follow when the offer is turned down, and the note goes
            // with them.
            EXPECT_NE(Get("LostRunReward"), "null");
            Wait(2.5);
            EXPECT_EQ(Coins(), before);
            Tap("@SettlementManager.CancelRevive");
        }
        EXPECT_EQ(Get("TempMapLevel"), "null");
        EXPECT_EQ(Get("LostRunReward"), "null");
        // Two waves at the coin multiple, once, in both cases.
        EXPECT_EQ(Coins(), before + 2 * Level().RewardCoinMultiple);
        Do("quit");
    }
}

// However a run that has ended is left, quit at any step of its settlement, the next launch finds it paid for
// once and offers no continue. Only a revived run goes on.
TEST_F(SettlementTest, ARunLeftAfterItEndedIsPaidOnceAndOnlyARevivedOneGoesOn) {
    const struct {
        const char* way;
        std::function<void()> end;
        bool isRevived;
    } ways[] = {
        {"left at the revive offer", [&] { LoseCastle(); }, false},
        {"left after giving up",
         [&] {
             LoseCastle();
             Wait(2.5);
             Tap("@SettlementManager.CancelRevive");
         },
         false},
        {"left after a revive",
         [&] {
             LoseCastle();
             Tap("@SettlementManager.ReviveUseDiamond");
         },
         true},
        {"left in the victory's first second",
         [&] {
             Level().Win();
             Wait(0.5);
         },
         false},
    };
    for (const auto& [way, end, isRevived] : ways) {
        SCOPED_TRACE(way);
        StartQuietRun();
        // The price of a first revive, which only the third way spends.
        Asset::AssetManager::Instance()->HandleDiamond(30);
        Level().NowWave = 1;
        Level().SaveTempMapData();
        // A revived run isn't over, so nothing is due for it yet.
        const int pay = isRevived ? 0 : Level().RewardCoinMultiple;
        const int before = Coins();
        end();
        // The first launch has to settle what is owed and the second must find nothing more to
        // pay.
        for (int launch = 0; launch < 2; ++launch) {
            Do("quit\nlaunch\nwait 1");
            EXPECT_EQ(Coins(), before + pay) << "launch " << launch;
        }
        Do("tap MainManager.startBtn\nwait 0.6");
        EXPECT_EQ(Shown("MainManager.continueDetail"), isRevived);
        Do("quit");
    }
}

TEST_F(SettlementTest, ALaterVictoryOffersFewFragmentsAndPaysForAtLeastOneWave) {
    // Marks the first victory's reward as taken, so the panel must leave it out and offer 5 to 8
    // fragments where a first victory offers 30.
    Do("set int MainFirstReward1 1");
    StartQuietRun();
    Win();
    // The run has not passed a wave here and is paid as if it had passed one.
    EXPECT_EQ(Get("AssetCoin"), std::to_string(Level().RewardCoinMultiple));
    EXPECT_FALSE(Shown(std::string(kVictory) + "/Content/FirstReward"));
    const std::string fragments = Text(std::string(kVictory) + "/Content/AdReward/List/#2/Num");
    EXPECT_TRUE(fragments >= "x5" && fragments <= "x8") << fragments;
}

TEST_F(SettlementTest, AResultPanelClosesTheRunsDialogsAndKeepsTimeStopped) {
    StartQuietRun();
    // Opens the talent picker and the pause dialog, which the result has to close. Closing them
    // must not start time again under the result panel.
    TalentManager::Instance()->OpenSelectTalent(1);
    Game().OpenPauseDetail();
    Win();
    EXPECT_EQ(Ui::MenuManager::Instance()->OpenDetailCount(), 0);
    EXPECT_EQ(Time::Scale(), 0);

    Tap("@SettlementManager.CloseSettlementDetail");
    Wait(0.5);
    // On the way home the run's pause button must no longer answer, or a dialog could open over a
    // run that is being torn down.
    EXPECT_NE(ErrorOf("tap @GameManager.OpenPauseDetail"), "");
    WaitForHome();
}

TEST_F(SettlementTest, ANewPlayerGoesThroughTheTutorialToTheSecondLevel) {
    Do("unset CompletedGuide");
    Launch();
    // Goes on until the settings can be closed and no dialogue is left, tapping through each
    // dialogue on the way. The limit on real time ends the test if that state is never reached.
    while (!Shown("@SettingManager.CloseDetail") || Dialogue::DialogueManager::Instance()->IsShowing()) {
        ASSERT_LT(Time::RealNow(), 120);
        Wait(0.5);
        if (Shown("DialogueManager.dialoguePanel")) Tap("DialogueManager.dialoguePanel");
    }
    Tap("@SettingManager.CloseDetail");
    Do("autoplay 600\nwait 2.6");
    // The run must have given the player at least one talent before the victory.
    EXPECT_FALSE(TalentManager::Instance()->CurrentSelectTalents.empty());
    Tap(std::string(kVictory) + "/ReceiveBtn");
    WaitForHome();
    EXPECT_EQ(Get("CompletedGuide"), "1");
    EXPECT_EQ(Text("MapInfoItem.levelNumText"), "1-2");
}

}  // namespace
