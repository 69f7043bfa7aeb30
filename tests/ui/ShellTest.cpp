/*
 * Tests the frame around the home screen: toasts, queued popups, tabs, the more menu, transitions,
 * the quit dialog and notices about the save. Most tests hand out callbacks that append a mark to
 * one shared string, so a single comparison shows which of them ran, how often and in what order.
 * Others read node positions and texts after a measured wait, so those waits are tied to the
 * length of the animations.
 */
#include "core/BaseAction.h"
#include "engine/App.h"
#include "engine/base/Enum.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/ShellFixture.h"
#include "ui/home/TabCallback.h"
#include "ui/shell/QuitGameManager.h"

using namespace Engine;

namespace {

class ShellTest : public ShellFixture {
protected:
    // From back to front.
    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        // The order of the children is the order of drawing, so the last text belongs to the toast
        // in front. Toasts that have ended are inactive and are left out.
        for (Node* node : Menu().AssetAnimParent->Children()) {
            if (node->IsActive()) texts.push_back(node->At<Label>("Text").Text());
        }
        return texts;
    }
    Callback Note(std::string mark) {
        return [this, mark] { notes += mark; };
    }

    std::string notes;
};

TEST_F(ShellTest, ARepeatedToastRestartsAndAnotherKindRisesInFront) {
    Time::SetScale(0);
    Menu().OpenProhibitTip(ProhibitTipType::LevelTip, false, "7");
    Wait(0.8);
    Menu().OpenProhibitTip(ProhibitTipType::LevelTip, false, "6");
    // After 0.8 seconds the first toast had risen. The repeat must put it back at the bottom of
    // its path at once.
    EXPECT_EQ(Menu().AssetAnimParent->At("ProhibitTip").AnchoredPosition().y, -600);
    Wait(0.6);
    Menu().OpenProhibitTip(ProhibitTipType::TeamFull);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"Waves to go: 7", "Your team is full"}));
    EXPECT_EQ(Do("sounds"), R"(["Tip"])");

    // The older toast has now had 1.2 seconds and is over, while the newer one has had 0.6 and is
    // restarted by the next call.
    Wait(0.6);
    Menu().OpenProhibitTip(ProhibitTipType::TeamFull);
    EXPECT_EQ(ToastTexts().size(), 1u) << "the end of the older toast doesn't make the newer one forgotten";
    Wait(1.1);
    EXPECT_TRUE(ToastTexts().empty());
}

// A toast rises clear of the buttons of the dialog in front, those still fading in among them, and as near
// its usual path, from -600 to -450, as the screen allows. A backdrop and the buttons of a dialog behind
// don't move it.
TEST_F(ShellTest, AToastLeavesTheButtonsOfTheDialogInFrontClear) {
    // The backdrop is a button over the whole screen, so a toast that counted it would find no
    // free path. The real button is 120 high: at -500 it covers -560 to -440, right across the
    // usual path.
    const auto dialog = [](int order, float y, float alpha) {
        return fmt::format(R"(<Node anchor="screen"><Canvas layer="Dialog" order="{}"/>
                                <Node name="Backdrop" anchor="stretch"><Button/></Node>
                                <Node name="Btn" pos="0 {}" size="600 120"><Button/><CanvasGroup alpha="{}"/></Node>
                              </Node>)",
                           order, y, alpha);
    };
    const struct {
        const char* what;
        std::vector<std::string> dialogs;
        float start;
    } cases[] = {
        {"no dialog", {}, -600},
        {"a button across its path, fading in", {dialog(1, -500, 0)}, -800},
        {"a button too low to pass below", {dialog(1, -700, 1)}, -550},
        {"a button of a dialog behind", {dialog(1, -500, 1), dialog(2, 300, 1)}, -600},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Node*> made;
        for (const std::string& xml : each.dialogs) made.push_back(&Make(xml));
        Frames();
        Menu().OpenProhibitTip(ProhibitTipType::TeamFull);
        Node& toast = Menu().AssetAnimParent->At("ProhibitTip");
        EXPECT_EQ(toast.AnchoredPosition().y, each.start);
        const Rect first = toast.WorldRect();
        Wait(1);
        // The toast only moves upwards, so the union of its first and last rectangles is all the
        // ground it crosses.
        const Rect rise = first.Union(toast.WorldRect());
        if (!made.empty()) {
            // The dialogs are listed from back to front, so the last one made is the one to keep
            // clear of.
            EXPECT_FALSE(rise.Overlaps(made.back()->At("Btn").WorldRect()));
        }
        for (Node* node : made) node->Destroy();
        // Together with the second above, this lets the toast end, so the next case starts with a
        // new one.
        Wait(0.1);
    }
}

TEST_F(ShellTest, EveryToastHasAText) {
    // Going through the enum itself makes a type added without a text fail here.
    for (const ProhibitTipType type : EnumValues<ProhibitTipType>())
        EXPECT_TRUE(Translations::Has("prohibitTip/" + EnumName(type))) << EnumName(type);
}

TEST_F(ShellTest, QueuedPopupsOpenOneAfterAnotherAndAFailingOneIsDropped) {
    // The first popup opens at once, as nothing else is open. The next two wait in line, and the
    // one added with 0 goes ahead of them, so "b" follows "a".
    Menu().AddDialog(Note("a"));
    Menu().AddDialog([] { throw std::runtime_error("no such panel"); });
    Menu().AddDialog(Note("c"));
    Menu().AddDialog(Note("b"), 0);
    Menu().DialogDone();
    Wait(0.3);
    // There is a pause between popups: after 0.3 seconds the next one isn't there yet, and after
    // 0.4 it is.
    EXPECT_EQ(notes, "a");
    Wait(0.1);
    EXPECT_EQ(notes, "ab");

    Menu().DialogDone();
    // The failing popup is now first in line. Its error must come out, and it must neither stay in
    // the queue nor count as open.
    EXPECT_NE(ErrorOf("wait 1"), "");
    EXPECT_NE(TakeProblems(), "");
    EXPECT_EQ(notes, "ab");
    // Adding "d" sets the queue going again, but "c" has waited longer and opens first, which
    // gives "abc" and not "abd".
    Menu().AddDialog(Note("d"));
    EXPECT_EQ(notes, "abc");
}

TEST_F(ShellTest, ASwitchLeavesTheOldTabBeforeItEntersTheNew) {
    EXPECT_TRUE(Shown("/Main/Home/TabBar/Main/Content/Table"));
    At<MainTab::TabCallback>("/Main/Home/TabBar/Soldier").SetCallback(Note("+soldier"), Note("-soldier"));
    At<MainTab::TabCallback>("/Main/Home/TabBar/Draw").SetCallback(Note("+draw"));
    Tap("/Main/Home/TabBar/Soldier");
    // Tapping the open tab again must neither leave nor enter it, so "+soldier" is noted once.
    Tap("/Main/Home/TabBar/Soldier");
    Menu().SwitchMainTab(MainTabType::Draw);
    Wait(0.2);
    EXPECT_EQ(notes, "+soldier-soldier+draw");
    for (const MainTabType tab : EnumValues<MainTabType>()) {
        const bool isDraw = tab == MainTabType::Draw;
        EXPECT_EQ(At("/Main/Home/Pages/" + EnumName(tab)).IsActive(), isDraw);
        EXPECT_EQ(At("/Main/Home/TabBar/" + EnumName(tab) + "/Content/Icon").AnchoredPosition().y,
                  isDraw ? 70 : 0);
    }
}

TEST_F(ShellTest, TheMoreMenuGathersBadgesAndTakesNoTouchesOnceClosed) {
    // So that a touch that falls through the closed menu meets nothing.
    for (Node* part : At("/Main/Home/Pages/Main").Children()) part->SetActive(false);
    Node& menu = Make(R"(<Node name="More" use="Home/MoreMenu"><Canvas order="40"/><Node path="Content">
        <Node name="A" use="Ui/MenuButton" icon="icon/gift"/><Node name="B" use="Ui/MenuButton" icon="icon/gift"/>
        </Node></Node>)");
    Node& a = menu.At("Content/A");
    Node& b = menu.At("Content/B");
    // One badge under the menu is enough to show its tip, whatever the others report.
    BaseAction::MoreState(a.Id(), true);
    BaseAction::MoreState(b.Id(), false);
    EXPECT_TRUE(Shown("/Main/More/Tip"));
    a.SetActive(false);
    // A hidden entry can't lend its badge, and a report under the menu's own id isn't one of its
    // entries, so the tip goes out although both say true.
    BaseAction::MoreState(a.Id(), true);
    BaseAction::MoreState(menu.Id(), true);
    EXPECT_FALSE(Shown("/Main/More/Tip"));

    b.Require<Button>().onClick.Add(b, Note("b"));
    Do("tap /Main/More\nwait 0.3\ntap /Main/More/Content/B");
    // The tap on B has just closed the menu, which is still fading. A second press on the same
    // spot must not reach B, so "b" is noted once.
    TapAt(b);
    EXPECT_EQ(notes, "b");
    Do("wait 0.3\ntap /Main/More\nwait 0.3");
    // With the menu open, a press outside only closes it. The Store tab under the finger must not
    // take it, so the Main page stays.
    TapAt(At("/Main/Home/TabBar/Store"));
    Wait(0.3);
    EXPECT_FALSE(Shown("/Main/More/Content"));
    EXPECT_TRUE(Shown("/Main/Home/Pages/Main"));
}

TEST_F(ShellTest, ATransitionBlocksTouchesAndCallsBackInRealTime) {
    Time::SetScale(0);
    // This transition is replaced after 0.2 seconds, before it has covered the screen. Neither of
    // its callbacks may run, so "replaced" never shows up in the notes.
    Menu().OpenTransitionsAnim(Note("replaced"), Note("replaced"));
    Wait(0.2);
    // The notes are not cleared between rounds, so the second expectation holds the first. The
    // second round shows that a transition can run again after a finished one.
    for (const std::string expected : {"covered done", "covered donecovered done"}) {
        Menu().OpenTransitionsAnim(
            [&] {
                notes += "covered";
                // The callback may change what lies behind the wall, so each piece must already be
                // in its place when it runs.
                for (Node* piece : At("TransitionsManager.wall").Children())
                    EXPECT_NEAR(piece->Position().y, 0, 0.01);
            },
            Note(" done"));
        EXPECT_NE(ErrorOf("tap /Main/Home/TabBar/Store"), "");
        Wait(2);
        EXPECT_EQ(notes, expected);
        EXPECT_FALSE(Menu().IsInTransition());
    }
    Tap("/Main/Home/TabBar/Store");
}

TEST_F(ShellTest, TheQuitDialogQuitsOnlyWhenConfirmed) {
    auto& quit = Make("<Node use='Ui/QuitGameManager'/>").Require<Manager::QuitGameManager>();
    quit.Init(Note("stayed"));
    quit.OpenDetail();
    Do("wait 1\ntap QuitGameManager.panel/Content/StayBtn\nwait 0.3");
    EXPECT_EQ(notes, "stayed");
    EXPECT_FALSE(App::Current().WantsToQuit());
    quit.OpenDetail();
    Wait(1);
    // The button's wired call is run directly, so no frame passes between it and the check.
    At<Button>("@QuitGameManager.QuitGame").wire.Run(quit.GetNode());
    EXPECT_TRUE(App::Current().WantsToQuit());
}

TEST_F(ShellTest, TellsOfEachTroubleWithTheSaveInTurn) {
    // All the notices are sent before the first is read, so they have to queue and not replace
    // each other.
    for (const SaveNotice notice : EnumValues<SaveNotice>()) Preferences::Current().Notify(notice);
    for (const SaveNotice notice : EnumValues<SaveNotice>()) {
        // The wait covers the closing of the previous notice and the opening of this one. They
        // must come in the order in which they were sent.
        Wait(1.2);
        EXPECT_EQ(Text("SaveNoticeDialog.message"), Translations::Get("saveNotice/" + EnumName(notice)));
        Tap("SaveNoticeDialog.dialog/Content/OkBtn");
    }
    Wait(1);
    EXPECT_EQ(Menu().OpenDetailCount(), 0);
}

}  // namespace
