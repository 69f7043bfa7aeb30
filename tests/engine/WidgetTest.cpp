/*
 * Builds small interfaces from markup, sends touches and wheel events to them and checks what the
 * widgets report and where they end up. Positions count from the centre of the screen, so a node
 * of size 400 placed there reaches from -200 to 200. Handlers write to logs or counters, which
 * show the order of events as well as events that should not have come.
 */
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/PointerDispatcher.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/TouchTest.h"

using namespace Engine;

namespace {

// Writes down each event as a word, so that one string holds the whole course of a touch.
struct Recorder : PointerHandler {
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent&) override { log += "drag "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnClick(const PointerEvent&) override { log += "click "; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }

    std::string log;
};

class WidgetTest : public TouchTest {
protected:
    void CountClicks(Button& button) {
        button.onClick.Add(button, [this] { ++clicks; });
    }

    int clicks = 0;
};

// A list 400 high with 2000 of content. Its first row is a button that holds a sideways list.
constexpr auto kList = R"(
    <Node name="List" size="400"><ScrollView/>
      <Node name="Viewport" anchor="stretch"><Mask/>
        <Node name="Content" anchor="top" pivot="top" size="400 2000">
          <Node name="Row" anchor="top" pivot="top" size="400 200"><Button/></Node>
          <Node name="Shelf" anchor="top" pivot="top" pos="0 -200" size="400 200">
            <ScrollView horizontal="true" vertical="false"/>
            <Node name="Viewport" anchor="stretch"><Node name="Content" anchor="left" pivot="left" size="900 200"/></Node>
          </Node>
          <Node name="Last" anchor="bottom" pivot="bottom" size="400 200"><Button/></Node>
        </Node>
      </Node>
    </Node>)";

TEST_F(WidgetTest, PointerEventsBubbleAndComeInOrder) {
    Node& pad =
        Ui(R"(<Node size="400"><Node size="100"><Image takesTouches="true"/></Node></Node>)").Child(0);
    // Refers into the component on the outer node. The touches land on the image inside it, so
    // whatever is logged has bubbled up.
    std::string& log = pad.Add<Recorder>().log;

    Down({});
    EXPECT_TRUE(IsPointerOverInterface());
    // Too short for a drag: otherwise the next move would log a second "drag".
    MoveTo({5, 0});
    MoveTo({100, 0});
    Frames(5);
    // 100 is beyond the image, which ends at 50, but within the pad, which ends at 200. So there
    // is no exit, and the release is still a click.
    Up({100, 0});
    EXPECT_EQ(std::exchange(log, {}), "down begin drag up click end ");

    Down({});
    // The release comes without a move before it. The drag and the exit still have to be reported
    // first, and there is no click outside.
    Up({300, 0});
    EXPECT_FALSE(IsPointerOverInterface());
    EXPECT_EQ(std::exchange(log, {}), "down begin drag exit up end ");

    Down({});
    // A cancelled touch lets go but doesn't click.
    Send({Kind::TouchCancel});
    EXPECT_EQ(std::exchange(log, {}), "down up ");

    Down({});
    MoveTo({100, 0});
    // Switching the pad off under the finger ends press and drag at once. The real release later
    // finds nothing to end, even though the pad is back on.
    pad.SetActive(false);
    Frames();
    EXPECT_EQ(log, "down begin drag up end ");
    pad.SetActive(true);
    Up({100, 0});
    EXPECT_EQ(log, "down begin drag up end ");
}

TEST_F(WidgetTest, AButtonClicksOnceAndOnlyWhileItCanBeUsed) {
    Node& node = Ui(R"(<Node size="200"><CanvasGroup/><Button touchPadding="20"/></Node>)").Child(0);
    auto& button = node.Require<Button>();
    CountClicks(button);

    // Half the size is 100 and the padding adds 20, so 119 is just inside.
    Down({119, 0});
    Wait(0.3);
    Up({119, 0});
    EXPECT_EQ(clicks, 1) << "it doesn't shrink away from a finger at its edge";

    Down({}, 1);
    Down({}, 2);
    Up({}, 1);
    Up({}, 2);
    EXPECT_EQ(clicks, 2) << "two fingers are one click";

    button.interactable = false;
    Tap({});
    button.interactable = true;
    Down({});
    // The press began while touches were allowed. Forbidding them before the release takes the
    // click away.
    node.Require<CanvasGroup>().takesTouches = false;
    Up({});
    EXPECT_EQ(clicks, 2);
}

// Can act, is held: dimmed, clicks, refusals.
struct PressCase {
    bool interactable;
    bool isHeld;
    bool isDimmed;
    int clicks;
    int refusals;
};

TEST_F(WidgetTest, AButtonLooksUnableExactlyWhenItCantActAndHoldsPressesWithoutLookingSo) {
    // The tint follows interactable alone. Being held silences both outcomes, so a held button
    // gives neither a click nor a refusal.
    constexpr PressCase kCases[] = {
        {true, false, false, 1, 0},
        {false, false, true, 0, 1},
        {true, true, false, 0, 0},
        {false, true, true, 0, 0},
    };
    for (const PressCase& expected : kCases) {
        Node& canvas = Ui(R"(<Node size="400"><Button/></Node><Node size="200"><Button/></Node>)");
        Node& node = canvas.Child(1);
        auto& button = node.Require<Button>();
        int clicked = 0;
        int refused = 0;
        // Nothing reaches what lies behind.
        canvas.Child(0).Require<Button>().onClick.Add(button, [&] { clicked += 10; });
        button.onClick.Add(button, [&] { ++clicked; });
        button.onRefused.Add(button, [&] { ++refused; });
        button.interactable = expected.interactable;
        button.isHeld = expected.isHeld;
        Tap({});
        EXPECT_EQ(View::StateOf(node).tint != kWhite, expected.isDimmed)
            << expected.interactable << expected.isHeld;
        EXPECT_EQ(clicked, expected.clicks) << expected.interactable << expected.isHeld;
        EXPECT_EQ(refused, expected.refusals) << expected.interactable << expected.isHeld;
        // The handlers refer to counters of this round, so the buttons have to go with it.
        canvas.Destroy();
    }
}

TEST_F(WidgetTest, TogglesOfAGroupNotifyOnChangesOnly) {
    Node& group = Ui(R"(<Node><ToggleGroup/>
        <Node name="A" size="100"><Toggle isOn="true" whenOn="Mark"/><Node name="Mark"/></Node>
        <Node name="B" size="100" pos="200 0"><Toggle/></Node></Node>)")
                      .Child(0);
    std::string log;
    for (Node* node : group.Children()) {
        node->Require<Toggle>().onValueChanged.Add(
            *node, [&log, node](bool on) { log += node->name + (on ? "+" : "-"); });
    }

    // A is on already, and a tap on the toggle that is on must neither turn it off nor notify.
    Tap({});
    Tap({200, 0});
    EXPECT_EQ(log, "A-B+");
    EXPECT_FALSE(group.At("A/Mark").IsActive());

    // The group keeps its toggles exclusive while inactive, and the repeated call changes nothing
    // and so logs nothing.
    group.SetActive(false);
    group.At<Toggle>("A").SetOn(true);
    group.At<Toggle>("A").SetOn(true);
    EXPECT_EQ(log, "A-B+B-A+");
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsBounds) {
    Node& node =
        Ui(R"(<Node size="400 40"><Slider min="1" max="5" wholeNumbers="true" fill="Fill" handle="Knob"/>
        <Node name="Fill" anchor="stretch"/><Node name="Knob"/></Node>)")
            .Child(0);
    auto& slider = node.Require<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Add(node, [&](float value) { values.push_back(value); });

    // 110 is 310 of 400 along the slider, or 1 + 0.775 * 4 = 4.1, which rounds to 4. That is three
    // quarters of the range: a fill of 300, and a knob at -200 + 300 = 100.
    Down({110, 0});
    EXPECT_EQ(node.At("Fill").Size().x, 300);
    EXPECT_EQ(node.At("Knob").Position().x, 100);
    Up({500, 0});
    // Held to the maximum of 5, which the slider already has, so there is no third notification.
    slider.SetValue(6);
    slider.interactable = false;
    Tap({});
    EXPECT_EQ(values, (std::vector<float>{4, 5}));
}

TEST_F(WidgetTest, AListCancelsClicksCoastsAndSpringsBackWhilePaused) {
    auto& list = Ui(kList).At<ScrollView>("List");
    CountClicks(list.Content().At<Button>("Row"));
    const auto scrolled = [&] { return list.Content().AnchoredPosition().y; };
    Time::SetScale(0);

    // Pulls the list 300 beyond its top. It gives way by only part of that and springs back,
    // although the game's time stands still.
    Swipe({0, 150}, {0, -150});
    EXPECT_LT(scrolled(), -50);
    EXPECT_GT(scrolled(), -200);
    Wait(1);
    EXPECT_NEAR(scrolled(), 0, 0.1);

    // The finger moves the list by 100, so anything past 150 was coasted.
    Swipe({0, 50}, {0, 150});
    Wait(0.2);
    // A touch catches the list, and lifting the finger without a move must not set it going again.
    Down({});
    const float caught = scrolled();
    EXPECT_GT(caught, 150);
    Wait(1);
    Up({});
    EXPECT_EQ(scrolled(), caught);
    EXPECT_EQ(clicks, 0);

    Send({.kind = Kind::Wheel, .wheel = -100});
    // The wheel is turned far beyond the end, where the list stops at 2000 - 400 = 1600.
    EXPECT_NEAR(scrolled(), 1600, 0.1);
}

TEST_F(WidgetTest, NestedListsShareDragsByDirection) {
    auto& list = Ui(kList).At<ScrollView>("List");
    auto& shelf = list.Content().At<ScrollView>("Shelf");
    // Without inertia the lists end exactly where the finger leaves them.
    list.inertia = shelf.inertia = false;

    // Mostly sideways, so only the shelf moves: 250 of its 900 - 400 = 500. The next swipe is
    // mostly upright and moves only the list: 160 of 1600, counted down from 1 at the top.
    Swipe({100, -100}, {-150, -90});
    Swipe({0, -100}, {10, 60});
    EXPECT_NEAR(shelf.NormalizedPosition().x, 0.5, 1e-3);
    EXPECT_NEAR(list.NormalizedPosition().y, 0.9, 1e-3);

    Node& last = list.Content().At("Last");
    // The button lies outside the mask, so a press there finds nothing until the list has been
    // scrolled to it.
    EXPECT_EQ(PointerDispatcher::PressTargetAt(last.WorldRect().Centre()), nullptr);
    list.ScrollIntoView(last);
    EXPECT_EQ(PointerDispatcher::PressTargetAt(last.WorldRect().Centre()), last.Get<Button>());
}

}  // namespace
