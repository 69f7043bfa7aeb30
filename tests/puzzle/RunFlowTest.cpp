/*
 * Plays the game from the outside, with scripted taps, keys and waits, through starting, leaving,
 * continuing, losing and reviving a run. Most checks read saved values, tagged nodes and visible
 * panels, and some reach into the level and board to set up a state quickly. The saved checkpoint,
 * the energy and the time scale link the steps: they must come out right after each way of leaving
 * a run.
 */
#include "core/audio/Audio.h"
#include "engine/platform/Time.h"
#include "support/BoardTest.h"

#include <fmt/core.h>

namespace {

class RunFlowTest : public BoardTest {
protected:
    // The flag marks the opening story as seen. Without it a tap on the start button leads into a
    // dialogue, as the test of the quit dialog over a story shows.
    void LaunchToHome() { Do("set int PlotMap1_Start 1\nlaunch\nwait 1"); }
    void Start(const std::string& button) {
        Tap(button);
        WaitUntil(IsGoing, 5);
    }
    static bool HeardStart() { return std::ranges::count(Audio::TakePlayed(), Audio::AudioType::Start) > 0; }
    // Leaves a run that has a checkpoint of that board.
    void LeaveUnfinishedRun() {
        // The checkpoint is saved by hand once the rows are filled, so it holds exactly this board
        // when the run is left through the pause dialog.
        StartBoard();
        Fill({".S........", "##.S....##"});
        Level().SaveTempMapData();
        Do("tap @GameManager.OpenPauseDetail\nwait 0.6\ntap @GameManager.GoHome\nwait 3");
    }
};

TEST_F(RunFlowTest, ADoubleTapStartsOneRunForFiveEnergy) {
    LaunchToHome();
    Tap("MainManager.startBtn");
    // The second tap may fail or not, so its error is taken and dropped. What counts is the energy
    // below: 25 after one charge of five, where a second would leave 20.
    ErrorOf("tap MainManager.startBtn");
    WaitUntil(IsGoing, 5);
    EXPECT_EQ(Get("Energy"), "25");
    EXPECT_TRUE(HeardStart());
    EXPECT_FALSE(Shown("MainManager.mainObject"));
    // The long piece that opens a run lies flat in row 18, over columns 3 to 6.
    EXPECT_EQ(Board().SelectedBlock()->Slots(), (Zumblo::Shape{{3, 18}, {4, 18}, {5, 18}, {6, 18}}));
}

TEST_F(RunFlowTest, GoingHomeKeepsTheCheckpointAndANewBattleDropsIt) {
    LeaveUnfinishedRun();
    // The run was left from its pause dialog, and the home screen needs time to run again.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(Zumblo::Level::LevelManager::IsInitialized());
    Do("tap MainManager.startBtn\nwait 0.6");
    Start("MainManager.restartBtn");
    EXPECT_EQ(Get("TempMapLevel"), "null");
    // Just the four cells of the new falling piece. The six cells of the left board would raise
    // the count.
    EXPECT_EQ(Tagged("Blocks").size(), 4u);
    EXPECT_EQ(Tagged("Soldier").size(), 1u);
}

TEST_F(RunFlowTest, FourEnergyContinuesTheSavedBoardButStartsNoNewRun) {
    LeaveUnfinishedRun();
    // Four is one short of a new run, so the restart button leads to the offer to buy energy. With
    // that closed, the start button must still offer to continue. The energy is set between quit
    // and launch, so the new session begins with it.
    Do(R"(quit
          set int Energy 4
          launch
          wait 1
          tap MainManager.startBtn
          wait 0.6
          tap MainManager.restartBtn
          wait 0.6
          tap @EnergyManager.CloseBuyEnergyDetail
          wait 0.6
          tap MainManager.startBtn
          wait 0.6)");
    Start("MainManager.continueBtn");
    Wait(2);
    // Continuing costs three: 4 - 3 = 1.
    EXPECT_EQ(Get("Energy"), "1");
    EXPECT_FALSE(HeardStart());
    EXPECT_TRUE(Do("board").ends_with(R"("..........",".S........","##.S....##"])")) << Do("board");
}

TEST_F(RunFlowTest, AFullBoardIsEmptiedByAReviveAndARestartLeavesNothingBehind) {
    StartBoard();
    // Drops piece after piece without steering until the stack ends the run, then gives the
    // settlement time to come up.
    const auto overflow = [&] {
        while (IsGoing()) Do("key Down\nwait 0.1");
        Wait(3);
    };
    overflow();
    Do("tap @SettlementManager.ReviveUseAd\nwait 1");
    ASSERT_TRUE(IsGoing());
    EXPECT_EQ(Tagged("Blocks").size(), 4u);

    // Leaves two cells and some experience behind, so that the checks after the restart have
    // something to find.
    Fill({"S........S"});
    Game().AddExp(7, false);
    overflow();
    Do("tap @SettlementManager.CancelRevive\nwait 2\ntap @SettlementManager.RestartGame");
    WaitUntil(IsGoing, 5);
    EXPECT_EQ(Tagged("Blocks").size(), 4u);
    EXPECT_EQ(Tagged("Soldier").size(), 1u);
    EXPECT_EQ(Game().NowZumbloExp(), 0);
    Do("wait 0.3\nkey Down");
    // One dropped piece locks four cells. Any cell left from the run before would be counted with
    // them.
    EXPECT_EQ(LockedCount(), 4);
}

TEST_F(RunFlowTest, EscapeOpensOneQuitDialogAndAgainAfterItClosed) {
    LaunchToHome();
    for (int round = 0; round < 2; ++round) {
        // Escape comes twice before one close, so a second dialog on top of the first would still
        // be shown afterwards.
        Do("key Escape\nkey Escape\nwait 0.6\ntap @QuitGameManager.CloseDetail\nwait 0.6");
        EXPECT_FALSE(Shown("QuitGameManager.panel"));
    }
}

TEST_F(RunFlowTest, TheQuitDialogLiesOverAStory) {
    // Launches without the flag that LaunchToHome sets, so that starting a run opens the story
    // first.
    Do("launch\ntap MainManager.startBtn\nwait 3\nkey Escape\nwait 1\ntap @QuitGameManager.CloseDetail\nwait "
       "0.5");
    EXPECT_FALSE(Shown("QuitGameManager.panel"));
    EXPECT_TRUE(Shown("DialogueManager.dialoguePanel"));
}

TEST_F(RunFlowTest, ATalentThatIsDueDoesNotFollowThePlayerHome) {
    StartBoard();
    Game().AddExp(19.5f, false);
    // The gap spans columns 3 to 6, just where the opening long piece comes down, so a single drop
    // clears the row and brings the level-up.
    Fill({"###....###"});
    Do("wait 0.1\nkey Down");
    WaitUntil([&] { return Text("GameManager.zumbloLevelText") == "1"; }, 5);
    // Leaves within the 0.8 s between the clear and the talent picker, so the picker falls due
    // while the run is being left.
    Do("wait 0.4\ntap @GameManager.OpenPauseDetail\nwait 0.6\ntap @GameManager.GoHome\nwait 3");
    EXPECT_FALSE(Shown("TalentManager.talentDetail"));
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

// The picker that a level-up clear brings 0.8 s later opens only while the run is going: never in the first
// second of a victory nor after a loss, even with time running behind the revive offer, but after a revive,
// which keeps the talent earned.
TEST_F(RunFlowTest, ATalentDueAtTheEndOfARunWaitsForItToGoOn) {
    const struct {
        bool isVictory;
        bool isTimeRunning;
        const char* then;
        bool isRevived;
    } ends[] = {
        {true, true, "", false},
        {false, false, "tap @SettlementManager.ReviveUseAd", true},
        {false, true, "tap @SettlementManager.ReviveUseAd", true},
        {false, false, "tap @SettlementManager.CancelRevive", false},
    };
    for (const auto& [isVictory, isTimeRunning, then, isRevived] : ends) {
        SCOPED_TRACE(fmt::format("{}, time {}, {}", isVictory ? "won" : "lost", isTimeRunning, then));
        StartBoard();
        Game().AddExp(19.5f, false);
        Fill({"###....###"});
        Do("wait 0.1\nkey Down");
        WaitUntil([&] { return Game().NowZumbloLevel() == 1; }, 5);
        if (isVictory) {
            Level().Win();
        } else {
            // Takes off exactly the health the castle has, which loses the run at once.
            Level().Castle->UpdateHealth(-Level().Castle->NowHealth());
            // A loss stops time, and the picker's delay would then stand still as well. Running it
            // again proves that the picker is held back by the state of the run and not just by
            // the clock.
            if (isTimeRunning) Engine::Time::SetScale(1);
        }
        // Just past the 0.8 s after which the picker would open.
        Wait(0.9);
        EXPECT_FALSE(Shown("TalentManager.talentDetail"));
        EXPECT_EQ(Engine::Time::Scale(), isTimeRunning ? 1 : 0);
        Wait(2.2);
        if (*then) Do(then);
        Wait(1.5);
        // Only the revived runs may show the picker, and they must, as the talent was earned
        // before the end.
        EXPECT_EQ(Shown("TalentManager.talentDetail"), isRevived);
        // A revive saved the run's checkpoint.
        Do("quit\nunset TempMapLevel");
    }
}

TEST_F(RunFlowTest, ARelaxedPlayerWinsTheFirstLevel) {
    LaunchToHome();
    Do("tap MainManager.startBtn\nautoplay 600");
    Wait(3);
    EXPECT_TRUE(Shown("SettlementManager.victoryDetail"));
}

// Without input the run has to end by itself within the time limit, and in the revive offer, so it
// was a loss.
TEST_F(RunFlowTest, AnIdlePlayerLosesIt) {
    LaunchToHome();
    Start("MainManager.startBtn");
    WaitUntil([] { return !IsGoing(); }, 600);
    Wait(1);
    EXPECT_TRUE(Shown("SettlementManager.reviveDetail"));
}

}  // namespace
