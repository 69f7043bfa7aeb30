/*
 * Plays through the settings dialog, the story dialogues, the tutorial and the in-app review
 * request. Most tests prepare saved values or device options, launch, act by taps, and compare the
 * screen, the saved text and the time scale. The time scale is the thread through them: settings,
 * dialogues, talent choice and victory each stop the game, and closing one must not start it while
 * another still needs it stopped. The story fixtures build on the battle fixture and share helpers
 * that read a dialogue to its end.
 */
#include "core/Config.h"
#include "core/save/LocalData.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/text/Translations.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "puzzle/talents/TalentManager.h"
#include "support/BattleTest.h"
#include "support/Contrast.h"
#include "support/EngineTest.h"
#include "ui/kit/Dialog.h"
#include "ui/review/GoogleInAppReview.h"
#include "ui/settings/SettingManager.h"
#include "ui/story/DialogueManager.h"

namespace {

using Engine::Time::Scale;

class SettingsTest : public GameTest {
protected:
    // This only prepares the save and launches nothing, so that a test can still change the
    // device's options or start a run in its own way.
    void SetUp() override { Do("set int CompletedGuide 1\nset int PlotMap1_Start 1"); }
    void Open() { Do("wait 0.5\ntap @SettingManager.OpenDetail\nwait 1"); }
    void Close() { Do("tap @SettingManager.CloseDetail\nwait 0.5"); }
};

// Each change is saved as it is made, so that leaving the game with the dialog open loses none of them.
TEST_F(SettingsTest, ChangesAreSavedAsTheyAreMadeAndStandWhenTheGameIsLeftWithTheDialogOpen) {
    Launch();
    Open();
    Close();
    EXPECT_EQ(Get("Settings"), "null") << "showing the saved settings is no change";

    Open();
    // The landing guide starts at its top value of 10, so the step up does nothing and the step
    // down gives 9, the value expected after the relaunch.
    Do(R"(tap SettingManager.baseContent/Sound
          tap SettingManager.gameMode/Innovation
          tap SettingManager.blockTip/Add
          tap SettingManager.blockTip/Reduce
          tap SettingManager.controlMode/CustomizeTouch
          tap SettingManager.sensitivityContent/FallSpeed/Add)");
    EXPECT_NE(Get("Settings"), "null");
    // The quit dialog over the settings, and the game left by it.
    Do("key Escape\nwait 0.5\nshown SettingManager.detailContent\nexpect true\nquit");

    Launch();
    const Setting::SettingsData& saved = Setting::CurrentSettings();
    // Only the sound was tapped, so the music must still be on: one switch must not carry the
    // other with it.
    EXPECT_TRUE(saved.music && !saved.sound);
    EXPECT_EQ(saved.gameMode, Setting::SettingGameMode::Innovation);
    EXPECT_EQ(saved.controlMode, Setting::SettingControlMode::CustomizeTouch);
    EXPECT_EQ(saved.blockTipTransparency, 9);
    EXPECT_EQ(Text("SettingManager.sensitivityContent/FallSpeed/Num"), "6");
}

TEST_F(SettingsTest, PlacedKeysComeWhenTheRunResumesAndAreKept) {
    // A run is started first, since the test is about a game that the settings pause and then
    // resume.
    Do("launch\ntap MainManager.startBtn\nwait 4");
    Open();
    EXPECT_EQ(Scale(), 0);
    Do(R"(tap SettingManager.controlMode/Virtual
          tap @SettingManager.StartVirtualEditMode
          wait 0.5
          drag VirtualKeyboardManager.leftBtn 0 500 0.5)");
    // The place is noted before saving, and is compared again after the relaunch.
    const Engine::Vec2 placed = At("VirtualKeyboardManager.leftBtn").Position();
    Do("tap SettingManager/VirtualKeyboard/Edit/Save\nwait 0.5");
    // The keys belong to the running game. After saving, the dialog is still open and the game
    // still paused, so they stay hidden until it closes.
    EXPECT_FALSE(Shown("VirtualKeyboardManager.leftBtn"));
    Close();
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(Shown("SettingManager.touchControl"));
    // The moved key must still steer: the board's text is read before the tap and has to differ
    // after it.
    const std::string board = Do("board");
    Tap("VirtualKeyboardManager.leftBtn");
    EXPECT_NE(Do("board"), board);

    Relaunch();
    Open();
    Do("tap @SettingManager.StartVirtualEditMode");
    // The equality on the next line would also hold for a key that the drag never moved, so the
    // height is checked as well.
    EXPECT_GT(placed.y, -500);
    EXPECT_EQ(At("VirtualKeyboardManager.leftBtn").Position(), placed);
}

TEST_F(SettingsTest, TheModeNotChosenReadsAsPlainlyAsTheRestOfTheDialog) {
    Launch();
    Open();
    // The cream of the well that the two modes lie in.
    constexpr Engine::Color kInset = Engine::Color::Hex(0xEBD9B8);
    // Classic is chosen at the start, so Innovation is the one to read. After the tap the two
    // change places, and both get their turn as the mode not chosen.
    EXPECT_GE(Contrast(At<Engine::Label>("SettingManager.gameMode/Innovation/Label").color, kInset), 4.5);
    Tap("SettingManager.gameMode/Innovation");
    EXPECT_GE(Contrast(At<Engine::Label>("SettingManager.gameMode/Classic/Label").color, kInset), 4.5);
}

TEST_F(SettingsTest, TheLandingGuidesPreviewAndNumberShowItsOpacityAsTheBoardWill) {
    Do("launch\ntap MainManager.startBtn\nwait 4");
    Open();
    // This is a reference to the live component and not a copy, so the later checks see each
    // change, even once the dialog has closed.
    const auto& preview = At<Engine::CanvasGroup>("SettingManager.blockTip/Tip");
    const std::string number = "SettingManager.blockTip/Num";
    EXPECT_EQ(preview.alpha, 1);
    EXPECT_EQ(Text(number), "100%");
    // Each step takes a tenth: five of them lead from 1 to 0.5 and from 100% to 50%.
    for (int step = 0; step < 5; ++step) Tap("SettingManager.blockTip/Reduce");
    EXPECT_FLOAT_EQ(preview.alpha, 0.5f);
    EXPECT_EQ(Text(number), "50%");
    Close();
    const auto cells = At("Ghost").GetAllInChildren<Engine::SpriteRenderer>();
    // Without any cells the loop below would check nothing and pass.
    ASSERT_FALSE(cells.empty());
    for (const auto* cell : cells) EXPECT_FLOAT_EQ(cell->color.a, preview.alpha);
}

TEST_F(SettingsTest, ASlidersStepLooksDimExactlyAtTheBoundThatItWouldPass) {
    Launch();
    Open();
    Tap("SettingManager.controlMode/CustomizeTouch");
    for (const std::string row : {"SettingManager.blockTip", "SettingManager.sensitivityContent/FallSpeed"}) {
        SCOPED_TRACE(row);
        const auto looks = [&] { return std::pair(LooksDimmed(row + "/Reduce"), LooksDimmed(row + "/Add")); };
        // Ten steps reach the bound from wherever the row starts. Those left over after reaching
        // it must do nothing, which the tap after the check tests once more by the number shown.
        for (int step = 0; step < 10; ++step) Tap(row + "/Add");
        EXPECT_EQ(looks(), std::pair(false, true));
        const std::string top = Text(row + "/Num");
        Tap(row + "/Add");
        EXPECT_EQ(Text(row + "/Num"), top);
        for (int step = 0; step < 10; ++step) Tap(row + "/Reduce");
        EXPECT_EQ(looks(), std::pair(true, false));
        // One step up from the bottom leaves room on both sides, so neither button may look dim.
        Tap(row + "/Add");
        EXPECT_EQ(looks(), std::pair(false, false));
    }
}

TEST_F(SettingsTest, WhileKeysArePlacedOnlyTheBoardAndTheKeysAreSeen) {
    Launch();
    Open();
    Do("tap SettingManager.controlMode/Virtual\ntap @SettingManager.StartVirtualEditMode\nwait 0.5");
    EXPECT_FALSE(Shown("SettingManager.detailContent"));
    EXPECT_TRUE(Shown("VirtualKeyboardManager.leftBtn"));
    Do("tap SettingManager/VirtualKeyboard/Edit/Save");
    // There is no wait before this check: the dialog must be back at once, and not only when the
    // editor has gone.
    EXPECT_TRUE(Shown("SettingManager.detailContent")) << "it comes back as the editor fades";
    Wait(0.5);
    EXPECT_TRUE(Shown("SettingManager.virtualContent"));
    Close();
    Open();
    EXPECT_TRUE(Shown("SettingManager.virtualContent")) << "the dialog is itself again";
}

TEST_F(SettingsTest, TheDevicesLanguageHoldsUntilThePlayerChooses) {
    // The device's language is set before the launch, so that the game starts with it.
    driver.session.options.systemLanguage = "ChineseTraditional";
    Launch();
    EXPECT_EQ(Config::language, LanguageItem::ChineseTw);
    // Following the device must save nothing, or the first launch would count as the player's
    // choice.
    EXPECT_EQ(Get("LanguageData"), "null");
    Open();
    Do("tap @SettingManager.OpenLanguageDetail\nwait 1\ntap SettingManager.languageList/English\nwait 0.5");
    EXPECT_FALSE(Shown("SettingManager.languageDetail"));
    TakeProblems();
    Relaunch();
    // The device still reports Chinese, so an English title can only come from the saved choice.
    EXPECT_EQ(Text("SettingManager.detailContent/Content/Title"), "Settings");
}

// Korean is listed by the name of the language, not of its speakers, and is saved by its number as before.
TEST_F(SettingsTest, TheListNamesKoreanByItsLanguage) {
    Launch();
    Open();
    Do("tap @SettingManager.OpenLanguageDetail\nwait 1");
    EXPECT_EQ(Text("SettingManager.languageList/Korean/Label"), "한국어");
    Do("tap SettingManager.languageList/Korean\nwait 0.5");
    EXPECT_EQ(Get("LanguageData"), R"({"language":4,"isSetLanguage":true})");
    EXPECT_EQ(Engine::Translations::CurrentLanguage().code, "ko");
}

TEST_F(SettingsTest, DialoguesStopTimeTakeTwoTouchesALineAndWaitTheirTurn) {
    Launch();
    std::string closed;
    const auto story = Dialogue::DialogueManager::Instance();
    // This request must neither run its callback nor hold up the two behind it, so "nothing "
    // never appears in the closed string.
    story->ShowDialoguePanel("Nothing", [&] { closed += "nothing "; });
    story->ShowDialoguePanel("Setting", [&] { closed += "first "; });
    story->ShowDialoguePanel("Talent", [&] { closed += "second "; });
    Wait(0.5);
    const std::string panel = "DialogueManager.dialoguePanel/Content";
    // After half a second the line is still being written out. The first touch reveals all of it,
    // and only the second closes the panel.
    EXPECT_LT(At<Engine::Label>(panel + "/Message").revealed, 1);
    Tap(panel);
    EXPECT_EQ(At<Engine::Label>(panel + "/Message").revealed, 1);
    Tap(panel);
    Wait(1);
    EXPECT_EQ(closed, "first ");
    // The second dialogue follows the first, so time must stay stopped between them and run again
    // only after the last.
    EXPECT_EQ(Scale(), 0);
    Tap(panel);
    Tap(panel);
    Wait(1);
    EXPECT_EQ(closed, "first second ");
    EXPECT_EQ(Scale(), 1);
}

// A run with its story dialogues.
class StoryTest : public BattleTest {
protected:
    static bool IsTelling() { return Dialogue::DialogueManager::Instance()->IsShowing(); }
    // Waits for the next dialogue and taps it through, until just after it has closed.
    void TapThroughDialogue() {
        WaitUntil(IsTelling, 5);
        while (IsTelling()) {
            // A dialogue counts as showing even at moments when its panel can't be seen, and a tap
            // on a hidden panel would fail, so the loop looks first and tries again after 0.1
            // seconds.
            if (Shown("DialogueManager.dialoguePanel")) Tap("DialogueManager.dialoguePanel");
            Wait(0.1);
        }
    }
    // The extra half second lets what follows a dialogue happen before a test looks. A test that
    // has to act within that gap calls TapThroughDialogue itself.
    void ReadDialogue() {
        TapThroughDialogue();
        Wait(0.5);
    }
    // Whether the run stands still for three seconds.
    bool IsStill() {
        // The time scale is read after the wait, so a pause that ends within the three seconds is
        // noticed too. The board must also be unchanged, as a scale of 0 alone doesn't show that
        // nothing moved.
        const std::string board = Do("board");
        Wait(3);
        return Scale() == 0 && Do("board") == board;
    }
};

TEST_F(StoryTest, TheEndOfAMapLeavesTheVictoryThatOpenedUnderItPaused) {
    StartRun(GameData::MapItem::Map1, 9);
    // Without this key the end of the map has a dialogue to tell, which the check after GameOver
    // depends on.
    GameData::LocalData::DeleteGlobalKey("PlotMap1_End");
    Level().StopSpawn();
    Game().GameOver(true);
    ASSERT_TRUE(IsTelling());
    // Victory opens during this wait, while the dialogue is still over it. Both now need the game
    // stopped, and reading the dialogue away may give up only its own pause.
    Wait(1.5);
    ASSERT_TRUE(Shown("SettlementManager.victoryDetail"));
    ReadDialogue();
    EXPECT_TRUE(IsStill());
}

// The tutorial's run, on a new save.
class TutorialTest : public StoryTest {
protected:
    // The constructors of the base classes run first, so a value they set is removed here.
    TutorialTest() { Do("unset CompletedGuide"); }
};

TEST_F(TutorialTest, ItsDialoguesLeaveTheDialogsUnderThemPausedAndARunningGameRunning) {
    Launch();
    // Two dialogues are read in a row, after which the settings lie open and must keep the game
    // paused by themselves.
    ReadDialogue();
    ReadDialogue();
    ASSERT_TRUE(Shown("@SettingManager.CloseDetail"));
    EXPECT_TRUE(IsStill());

    Tap("@SettingManager.CloseDetail");
    // Closing the settings brings the next dialogue. Nothing lies under this one, so the game runs
    // again after it.
    ReadDialogue();
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(Shown("GameManager.GamePanel/HandTip"));

    Zumblo::Talent::TalentManager& talents = *Zumblo::Talent::TalentManager::Instance();
    // The talent choice is opened straight from its manager, and a dialogue comes over it. Once
    // that is read, the choice must hold the pause until a talent is taken.
    talents.OpenSelectTalent(1);
    ReadDialogue();
    ASSERT_TRUE(talents.IsCanSelect);
    EXPECT_TRUE(IsStill());
    Do("tap TalentItem\nwait 0.5");
    EXPECT_EQ(Scale(), 1);
}

// A player who opens the settings in the moment before the tutorial would open them still gets its line.
TEST_F(TutorialTest, SettingsOpenedJustBeforeItWouldOpenThemStillGetItsLine) {
    Launch();
    // ReadDialogue would wait half a second more, and the moment before the tutorial opens the
    // settings would be lost.
    TapThroughDialogue();
    Tap("@SettingManager.OpenDetail");
    WaitUntil(IsTelling, 5);
    EXPECT_TRUE(At<Ui::Dialog>("SettingManager.detailContent").IsOpen());
    ReadDialogue();
    EXPECT_TRUE(IsStill());
}

// The line that asks the player to choose how to steer, with its speaker, covers none of what it speaks of,
// as drawn, in any window and whichever way was chosen before.
TEST_F(TutorialTest, TheChoiceOfSteeringStaysInSight) {
    for (const Engine::Vec2 size : {Engine::Vec2{540, 960}, {1080, 1920}, {1536, 2048}, {1080, 2520}}) {
        for (const int mode : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{}x{} in mode {}", size.x, size.y, mode));
            // The first round has nothing to quit. In later rounds the game must stop first, so
            // that the save and window size set here are those the next launch starts with.
            if (driver.session.IsRunning()) Do("quit");
            // Doubled braces come out of the formatting as single ones, so mode 2 saves
            // {"controlMode":2}.
            Do(fmt::format("unset CompletedGuide\nset text Settings {{\"controlMode\":{}}}", mode));
            driver.session.options.windowSize = size;
            Launch();
            ReadDialogue();
            WaitUntil(IsTelling, 5);
            // The line must have finished moving in before its rectangles are measured.
            Wait(1.5);
            const std::string panel = "DialogueManager.dialoguePanel/Content";
            std::vector<std::string> covers{panel + "/Panel"};
            for (const char* speaker : {"/LeftNpc", "/RightNpc"}) {
                if (Shown(panel + speaker)) covers.push_back(panel + speaker);
            }
            // The panel and exactly one speaker make two. With no speaker found, the overlap
            // checks would pass without testing one.
            ASSERT_EQ(covers.size(), 2u) << "one speaker";
            for (const Engine::Ref<Engine::Node>& control :
                 Setting::SettingManager::Instance()->SteeringControls()) {
                // A control that is missing or hidden can't be covered, so it must fail here
                // instead of passing below.
                ASSERT_TRUE(control && Engine::View::IsShown(*control));
                for (const std::string& cover : covers) {
                    EXPECT_FALSE(
                        Engine::View::ScreenRect(At(cover)).Overlaps(Engine::View::ScreenRect(*control)))
                        << cover << " covers " << control->name;
                }
            }
        }
    }
}

// Stands in for the platform's review service. It notes the calls in order and answers late, so
// that a caller that doesn't wait for the outcome is caught.
struct SlowStore : Engine::ReviewService {
    void RequestReviewFlow() override { calls += "request "; }
    void LaunchReviewFlow() override { calls += "launch "; }
    std::optional<Outcome> Poll() override {
        // The first two polls give nothing and the third gives the outcome. The count runs on
        // across requests and is never set back.
        return ++polls % 3 ? std::nullopt : std::optional(Outcome{error});
    }

    std::string error;
    std::string calls;
    int polls = 0;
};

using ReviewTest = EngineTest;

TEST_F(ReviewTest, TheCardIsLaunchedOnlyAfterAGoodRequest) {
    SlowStore store;
    options.reviewService = &store;
    Relaunch();
    Make("<Node><GoogleInAppReview/></Node>");
    // The failed request must end without a launch and must not block the next one. The empty
    // error means success, so the calls add up to "request", then "request launch".
    for (const char* error : {"NoNetwork", ""}) {
        store.error = error;
        GoogleInAppReview::GetInstance()->OpenReview();
        // The mark is set as soon as the review is opened, before the store has answered and even
        // when the request then fails.
        EXPECT_TRUE(GameData::LocalData::IsShowRevive());
        Frames(10);
    }
    EXPECT_EQ(store.calls, "request request launch ");
}

}  // namespace
