/*
 * Drives the engine through text commands on a small made-up screen and checks answers, saved
 * entries, clock, targets, gestures and layout reports. The fixture swaps in a registry that also
 * knows Probe; Show launches the game, empties its scene and builds the test's nodes under /T,
 * beside a Probe that records input and counts button presses. Tests then send command lines and
 * compare the answer or error with what they expect the Probe or the screen to show. The window
 * size and the registry must be set before Show, since it launches the game.
 */
#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

// Notes the input that each frame sees.
struct Probe : Component {
    // Lets markup reach these members: onClick="Probe.Count" calls Count, and the attribute other
    // fills the reference, which may be left out.
    void Bind(Binder& bind) override {
        bind.Optional("other", other);
        bind.Action("Count", &Probe::Count);
        bind.Action("QuitGame", &Probe::QuitGame);
    }
    // Events pile up over the frames until a test clears them, so front is the first touch and
    // back the last.
    void OnUpdate() override { events.insert(events.end(), Input::Events().begin(), Input::Events().end()); }
    void Count() { ++count; }
    void QuitGame() { App::Current().Quit(); }

    Ref<Node> other;
    std::vector<InputEvent> events;
    int count = 0;
};

// The driver on a screen of the test's own, in place of the game's.
class DriverTest : public GameTest {
protected:
    // Probe is added to a copy, and the options then point to that copy, before a test can launch.
    DriverTest() : registry(*driver.session.options.registry) {
        registry.Add<Probe>();
        driver.session.options.registry = &registry;
    }
    // registry is destroyed before the base class and its driver, so the game that uses it has to
    // end here.
    ~DriverTest() override { driver.session.Quit(); }

    // The Probe belongs to the launched game, so use the reference before that game quits.
    Probe& Show(const std::string& children) {
        Launch();
        Node& stage = Scene::Current().Stage();
        Scene::Current().Clear();
        Instantiate(Templates::FromText(R"(<Node name="T" anchor="stretch"><Canvas/><Probe/>)" + children +
                                        "</Node>"),
                    stage);
        Frames();
        return At<Probe>("/T");
    }

    Registry registry;
};

TEST_F(DriverTest, AnswersInJsonAndKeepsTheKindsOfSavedEntries) {
    // The order matters, as each line meets the state that those before it left. set works until
    // launch and is refused after it, wait the other way round, and expect compares with the
    // answer of the get before it.
    const std::pair<const char*, const char*> script[] = {
        {"set int Ti -3", R"({"ok":true,"value":null})"},
        {"set float Tf 0.1", R"({"ok":true,"value":null})"},
        {R"(set text Tt {"a": "b c"})", R"({"ok":true,"value":null})"},
        {"keys", R"({"ok":true,"value":["Tf","Ti","Tt"]})"},
        {"unset Ti", R"({"ok":true,"value":null})"},
        {"get Ti", R"({"ok":true,"value":null})"},
        {"wait 1", R"({"ok":false,"error":"the game is not running"})"},
        {"launch", R"({"ok":true,"value":null})"},
        {"get Tf", R"({"ok":true,"value":0.1})"},
        {"expect 0.2", R"({"ok":false,"error":"expected \"0.2\", got \"0.1\""})"},
        {"get Tt", R"({"ok":true,"value":"{\"a\": \"b c\"}"})"},
        {R"(expect {"a": "b c"})", R"({"ok":true,"value":"{\"a\": \"b c\"}"})"},
        {"set int Ti 1", R"({"ok":false,"error":"quit the game before set"})"},
        {"wait soon", R"({"ok":false,"error":"\"soon\" is not a number"})"},
        {"hold /Main", R"({"ok":false,"error":"usage: hold TARGET SECONDS"})"},
        {"jump", R"({"ok":false,"error":"no command \"jump\""})"},
    };
    for (const auto& [line, answer] : script) EXPECT_EQ(driver.Run(line).Json(), answer) << line;
}

TEST_F(DriverTest, TheClockFollowsTheFramesWithoutDrift) {
    Show("");
    // 120 s from 23:58 end at midnight exactly, with no rounding left over from the frames. Back
    // 60 s is 23:59, and 5.5 hours less is 18:29 in UTC. That step moves the clock without playing
    // a frame.
    driver.session.SetClock(DateTime(2026, 3, 1, 23, 58), 5.5);
    Wait(120);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 2));
    const long frame = Time::FrameCount();
    Do("clock -60");
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 1, 18, 29));
    EXPECT_EQ(Time::FrameCount(), frame);
}

TEST_F(DriverTest, AnErrorInTheGameFailsTheCommandThatWasRunning) {
    // The throw is due after 1 s: the first 0.5 s pass, and the wait that crosses that moment gets
    // the error.
    Show("").AfterReal(1, [] { throw std::runtime_error("broken"); });
    Wait(0.5);
    EXPECT_EQ(ErrorOf("wait 1"), "broken");
    EXPECT_EQ(TakeProblems(), "broken\n");
    EXPECT_THROW(Do("wait 1\ntap /Nowhere"), std::runtime_error);
}

TEST_F(DriverTest, FindsEachFormOfTarget) {
    // On moves out to the stage, so that it stays shown once T is switched off.
    Show(R"(<Node name="Off" active="false"><Probe/></Node>
            <Node name="On"><Probe other="../Off"/><Node name="A b"/><Node name="Flat" scale="0"/></Node>)")
        .GetNode()
        .At("On")
        .SetParent(Scene::Current().Stage());
    At("/T").SetActive(false);
    // A number counts hidden Probes too: 0 is on /T, 1 on Off and 2 on On. Without a number the
    // shown one is found, ahead of the hidden ones. Children count from 0 as well, so #1 is Flat.
    const std::pair<const char*, const char*> targets[] = {
        {"Probe", "/On"},          {"Probe[1]", "/T/Off"},
        {"Probe.other", "/T/Off"}, {"Probe[2].other", "/T/Off"},
        {"Probe/A b", "/On/A b"},  {"/On/#1", "/On/Flat"},
    };
    for (const auto& [target, path] : targets) EXPECT_EQ(At(target).Path(), path) << target;
    EXPECT_TRUE(Shown("Probe/A b"));
    // A target that is inactive, scaled to nothing, absent or an empty reference is just not
    // shown, while an unknown field name is an error.
    for (const char* target : {"/T/Off", "/On/Flat", "/On/None", "Probe[3]", "Probe[0].other"})
        EXPECT_FALSE(Shown(target)) << target;
    EXPECT_THAT(ErrorOf("shown Probe.othr"), HasSubstr("no field"));
}

// The smallest text of 24 points can still be read in the smallest window, and in no smaller one.
TEST_F(DriverTest, FindsTextTooSmallForTheWindow) {
    const std::pair<Vec2, bool> windows[] = {
        {{1080, 1920}, false}, {Screen::kSmallestWindow, false}, {{540, 900}, true}, {{500, 1920}, true}};
    for (const auto& [window, isTooSmall] : windows) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        driver.session.options.windowSize = window;
        Show(R"(<Node name="Note" size="400 60"><Label text="Take" fontSize="24"/></Node>)");
        EXPECT_EQ(Do("layout").find("/T/Note: too small to read in this window") != std::string::npos,
                  isTooSmall);
        // The window size is set before a launch, so the game ends before the next round.
        driver.session.Quit();
    }
}

TEST_F(DriverTest, MeasuresGesturesInPixels) {
    driver.session.options.windowSize = {540, 960};
    Probe& probe = Show(R"(<Node name="Pad" pos="100 0" size="50"/>)");
    // A window 540 wide has two canvas units to a pixel here: 30, -40 pixels move the finger by
    // 60, -80 units from the centre of Pad.
    Do("drag /T/Pad 30 -40 0.5");
    EXPECT_EQ(probe.events.front().position, (Vec2{100, 0}));
    EXPECT_EQ(probe.events.back().position, (Vec2{160, -80}));
    probe.events.clear();
    Do("pinch 100 300");
    // The first two events are the fingers going down, 100 pixels and so 200 units apart; the last
    // two are where they end, 300 pixels apart.
    EXPECT_EQ(Distance(probe.events[0].position, probe.events[1].position), 200);
    EXPECT_EQ(Distance(probe.events.back().position, probe.events.end()[-2].position), 600);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldReach) {
    Probe& probe = Show(R"(
        <Node name="Under" size="200"><Button onClick="Probe.Count"/></Node>
        <Node name="Cover" size="300"><Button/></Node>
        <Node name="Off" size="200" active="false"><Button onClick="Probe.Count"/></Node>
        <Node name="Far" pos="900 0" size="200"><Button/></Node>
        <Node name="Free" pos="0 500" size="200"><Button onClick="Probe.Count"/><Node name="Icon" size="50"/></Node>
        <Node name="List" pos="0 -600" size="400"><ScrollView/>
          <Node name="Viewport" anchor="stretch"><Mask/>
            <Node name="Content" anchor="top" pivot="top" size="400 3000">
              <Node name="Last" pos="0 -1400" size="200"><Button onClick="Probe.Count"/></Node>
            </Node>
          </Node>
        </Node>)");
    // Cover comes later and is larger, so it would take the touch. Far begins 800 units from the
    // middle. A refused tap presses nothing, which the count of 0 confirms.
    EXPECT_EQ(ErrorOf("tap /T/Under"), "/T/Under is covered by /T/Cover");
    EXPECT_EQ(ErrorOf("tap /T/Off"), "/T/Off is hidden");
    EXPECT_EQ(ErrorOf("tap /T/Far"), "/T/Far is out of view");
    EXPECT_EQ(probe.count, 0);

    const long frame = Time::FrameCount();
    // Four buttons share Probe.Count, one covered and one hidden, and the first tap must find one
    // that can be reached. Icon has no button, so its press goes to Free, and ~ finds Last several
    // levels down.
    Do("tap @Probe.Count\ntap /T/Free/Icon\ntap /T/~Last\nhold /T/Free 1");
    EXPECT_EQ(probe.count, 4);
    // Three taps of two frames each, and 61 frames for the hold of one second.
    EXPECT_EQ(Time::FrameCount() - frame, 3 * 2 + 61);
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfAndNeverQuits) {
    const auto play = [&] {
        // The same seed must give the same presses, and so the same outcome after a second launch.
        driver.session.random = RandomStream(7);
        Probe& probe = Show(R"(<Node size="1000"><Button onClick="Probe.QuitGame"/></Node>
                               <Node pos="0 700" size="200"><Button onClick="Probe.Count"/></Node>)");
        Do("monkey 120\nstate");
        // Taken before the tap below ends the game, and the Probe with it.
        const std::pair outcome(probe.count, probe.events.size());
        // A direct tap does quit the game, which shows that the button worked while the monkey
        // played.
        Tap("@Probe.QuitGame");
        EXPECT_FALSE(driver.session.IsRunning());
        return outcome;
    };
    const auto first = play();
    // Guards against two runs that agree because nothing was pressed.
    EXPECT_GT(first.first, 20);
    EXPECT_EQ(play(), first);
}

TEST_F(DriverTest, ReadsTheScreenAndReportsOnlyTheFaultsThatShow) {
    // Old's text is far too long for 20 units and Edge sticks out, but one is inactive and the
    // other scaled to nothing. Backdrop is larger than the screen and still isn't reported.
    Show(R"(<Node name="Buy" size="300 100"><Button onClick="Probe.Count"/>
              <Node name="Old" active="false" size="20"><Label text="Far too long"/></Node>
              <Node name="Cost" size="300 100"><Label text="25"/></Node>
            </Node>
            <Node name="Backdrop" size="3000"><Button/></Node>
            <Node name="Edge" pos="500 0" size="100" scale="0"><Button/></Node>)");
    // The parent's text leaves out its hidden label, which still answers when named itself.
    EXPECT_EQ(Text("/T/Buy"), "25");
    EXPECT_EQ(Text("/T/Buy/Old"), "Far too long");
    // The raw string needs a delimiter of its own, as its text contains a closing bracket followed
    // by a quote.
    EXPECT_EQ(
        Do("tree /T/Buy"),
        R"-(["Buy [Button] @Probe.Count","  Old [Label] 'Far too long' (inactive)","  Cost [Label] '25'"])-");
    EXPECT_EQ(Do("layout"), "[]");

    // Old's text now spills over Cost, which shares its centre, and Edge reaches 500 + 50 = 550
    // units from the middle.
    At("/T/Buy/Old").SetActive(true);
    At("/T/Edge").SetScale(1);
    EXPECT_THAT(Do("layout"),
                AllOf(HasSubstr("/T/Buy/Old: overflows"), HasSubstr("/T/Edge: outside the safe area"),
                      HasSubstr("/T/Buy/Old: runs into the text /T/Buy/Cost")));
}

}  // namespace
