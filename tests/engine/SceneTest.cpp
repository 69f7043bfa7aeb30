/*
 * Runs small node trees through whole frames and checks the order and timing of what happens to
 * them. Witness appends each of its steps to one shared string, which Steps() hands over and
 * empties, so a test sees just what was added since it last asked. Scheduled calls, routines,
 * events and anchored rectangles follow, each with the rule that ends or moves them. The expected
 * counts rest on frames of a sixtieth of a second.
 */
#include "engine/base/Event.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

std::string steps;

struct Witness : Component {
    void Note(const char* step) { steps += GetNode().name + ":" + step + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (GetNode().tag == "Throws") throw std::runtime_error("oops");
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Waits ten times 0.01 seconds, 0.1 in all, which is less than a frame for each wait.
    Routine Count(int& count) {
        for (int i = 0; i < 10; ++i) {
            co_await Engine::Wait{0.01f};
            ++count;
        }
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { registry.Add<Witness>(); }
    static std::string Steps() { return std::exchange(steps, {}); }
    void SetUp() override { steps.clear(); }
};

TEST_F(SceneTest, StepsRunInTreeOrderAndOnlyWhileActive) {
    Ref<Node> a = Make(R"(<Node name="a"><Witness/><Node name="b" active="false"><Witness/></Node>
                          <Node name="c"><Witness/></Node></Node>)");
    // The inactive b isn't even created, and c is created only after a has been enabled.
    EXPECT_EQ(Steps(), "a:create a:enable c:create c:enable ");
    a->At("c").SetActive(false);
    Frames();
    EXPECT_EQ(Steps(), "c:disable a:start a:update ");

    a->At("c").SetActive(true);
    a->Destroy();
    // Destroy takes effect at the end of the next frame, so the node is still there and gets one
    // more update.
    EXPECT_TRUE(a);
    Frames();
    EXPECT_EQ(Steps(), "c:enable c:start a:update c:update a:disable c:disable a:destroy c:destroy ");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Make(R"(<Node name="a" tag="Throws"><Witness/><Node name="b"><Witness/></Node></Node>)");
    Frames();
    // The error skips only the rest of a's own update; its child b is still updated in the same
    // frame.
    EXPECT_EQ(TakeProblems(), "oops\n");
    EXPECT_TRUE(Steps().ends_with("b:update "));
}

TEST_F(SceneTest, ScheduledCallsKeepTheirKindOfTimeAndEndWithTheirLife) {
    Witness& owner = Make("<Node><Witness/></Node>").Require<Witness>();
    std::string calls;
    owner.Invoke("Once", 1, [&] { calls += "game "; });
    // The name "Once" is already waiting, so this call is dropped; had it been taken, "twice"
    // would show up after half a second.
    owner.Invoke("Once", 0.5f, [&] { calls += "twice "; });
    owner.AfterReal(1, [&] { calls += "real "; });
    owner.After(1, [&] { calls += "cancelled "; }).Cancel();
    Time::SetScale(0);
    // With the scale at 0 only real time passes, and 59 frames fall just short of a second. The
    // next frame brings "real", and "game" needs a further second at scale 1.
    Frames(59);
    EXPECT_EQ(calls, "");
    Frames();
    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(calls, "real game ");

    owner.After(1, [&] { calls += "stale "; });
    owner.GetNode().StartNewLife();
    Wait(2);
    EXPECT_EQ(calls, "real game ");
}

TEST_F(SceneTest, RoutinesCarryLeftoverTimeAndEndOnDeactivation) {
    Witness& owner = Make("<Node><Witness/></Node>").Require<Witness>();
    int count = 0;
    owner.StartRoutine(owner.Count(count));
    Frames(5);
    // Five frames are 0.083 seconds, enough for eight waits of 0.01. If each wait began anew at a
    // frame, the count would be 5 at most.
    EXPECT_EQ(count, 8);
    Frames();
    EXPECT_EQ(count, 10);

    owner.StartRoutine(owner.Count(count));
    owner.GetNode().SetActive(false);
    owner.GetNode().SetActive(true);
    Wait(1);
    EXPECT_EQ(count, 10);
}

TEST_F(SceneTest, HandlersMayChangeTheirEventAndEndWithTheirOwner) {
    Event<int> event;
    Object first, second;
    std::string calls;
    event.Add(first, [&](int) {
        calls += "first ";
        // Both removals act at once, so "second" isn't called even for this event, while the
        // handler added here first hears the next one and appends "2".
        event.Remove(first);
        event.Remove(second);
        event.Add(first, [&](int value) { calls += std::to_string(value); });
    });
    event.Add(second, [&](int) { calls += "second "; });
    // This owner is a temporary that dies with the statement, so its handler is gone before the
    // first event.
    event.Add(Object(), [&](int) { calls += "gone "; });
    event(1);
    event(2);
    EXPECT_EQ(calls, "first 2");
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndTheScreen) {
    options.windowSize = {540, 2000};
    Relaunch();
    Node& page = Make(R"(<Node pos="7 7"><Node name="Page" anchor="screen">
        <Node name="Corner" anchor="top-left" pivot="top-left" pos="10 -20" size="100 50"/>
        <Node name="Inner" margin="10 20 30 40"/></Node></Node>)")
                     .At("Page");
    EXPECT_EQ(page.Size(), (Vec2{1080, 2520}));
    // The page is centred on 0 0 in spite of its parent's position, so its top left is -540 1260.
    // The offset 10 -20 gives -530 1240, and the 100x50 box hangs down from there.
    EXPECT_EQ(page.At("Corner").WorldRect(), (Rect{{-530, 1190}, {-430, 1240}}));
    // The margins go left, top, right, bottom: -540 + 10, 1260 - 20, 540 - 30 and -1260 + 40.
    EXPECT_EQ(page.At("Inner").WorldRect(), (Rect{{-530, -1220}, {510, 1240}}));

    Node& corner = page.At("Corner");
    corner.SetParent(page.At("Inner"));
    // The corner stays where it was on the screen, at -530 1240, instead of being offset again
    // from its new parent.
    EXPECT_EQ(corner.Position(), (Vec2{-530, 1240}));
}

}  // namespace
