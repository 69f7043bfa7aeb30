/*
 * Tests helpers for the interface: buttons that repeat while held, grids that are centred,
 * measured and scrolled, and curved paths. The button and the list are built from markup and run
 * with game time stopped, so their repeats and scrolling have to go by real time.
 */
#include "core/utils/ButtonExtension.h"
#include "core/utils/GridUtils.h"
#include "core/utils/PositionUtils.h"
#include "core/utils/ViewUtils.h"
#include "engine/platform/Time.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/ScrollView.h"
#include "support/TouchTest.h"

using namespace Engine;

namespace {

using InterfaceUtilsTest = TouchTest;

TEST(PressRepeaterTest, SpeedsUpToTwentyASecond) {
    PressRepeater repeater;
    repeater.Press(0.2f);
    // The waits shrink by 0.05 seconds down to a floor of 0.05, which is twenty a second. Each is
    // probed a millisecond before and after it is due.
    for (const float wait : {0.2f, 0.15f, 0.1f, 0.05f, 0.05f}) {
        EXPECT_FALSE(repeater.Advance(wait - 0.001f));
        EXPECT_TRUE(repeater.Advance(0.002f));
    }
}

TEST_F(InterfaceUtilsTest, AHeldButtonRepeatsInPlaceOfItsClick) {
    auto& button = Ui(R"(<Node size="200"><ButtonExtension/></Node>)").At<ButtonExtension>("#0");
    int count = 0;
    button.AddListener(button, [] { FAIL(); });
    // Replaces the listener above, whose FAIL would otherwise run on the first press.
    button.AddListener(button, [&] { ++count; });
    Time::SetScale(0);
    const auto hold = [&](double seconds) {
        // Two units inside the edge of a button 200 wide: were the touch area to shrink under the
        // finger, the press would be lost.
        Down({98, 0});
        Wait(seconds);
        Up({98, 0});
        // Read after the finger is up, so a click on release would be counted along with the
        // repeats.
        return std::exchange(count, 0);
    };

    EXPECT_EQ(hold(1.5), 3);
    EXPECT_EQ(hold(0.4), 1);
    button.responseOnceByPress = true;
    EXPECT_EQ(hold(1.5), 1);

    Down({});
    // Sliding off the button ends the hold: no repeat, no click, and the button is back at full
    // size.
    MoveTo({300, 0});
    Wait(1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(button.GetNode().Scale().x, 1);
}

TEST_F(InterfaceUtilsTest, AGridIsCentredSizedAndScrolledTo) {
    auto& list =
        Ui(R"(<Node size="451 200"><ScrollView horizontal="true"/><Node name="Viewport" anchor="stretch">
        <Node name="Content" anchor="stretch-top" pivot="top"><GridLayout spacing="20"/><Node repeat="13"/></Node>
        </Node></Node>)")
            .At<ScrollView>("#0");
    Node& content = list.Content();
    auto& grid = content.Require<GridLayout>();
    Utils::AutoGridLayoutSize(grid, 451);
    // Three cells of 100 and two gaps of 20 take 340 of the 451. Half of the remaining 111, in
    // whole numbers, is 55.
    EXPECT_EQ(grid.padding.right, 55);
    EXPECT_EQ(Utils::GetGridLayoutItemCount(grid, 451), 3);
    Utils::AdaptiveListItemHeight(content);
    // Thirteen cells in rows of three make five rows: 500 for the cells and 80 for the four gaps.
    EXPECT_EQ(content.Size().y, 580);

    bool isDone = false;
    Time::SetScale(0);
    Utils::ScrollTo(list, content.Child(6), 0.2f, [&] { isDone = true; });
    Wait(0.25);
    EXPECT_TRUE(isDone);
    // Child 6 is in the middle row of five, so it can be brought to the centre. It sits in the
    // left column, yet the content must not move sideways.
    EXPECT_NEAR(Utils::ConvertLocalPosToWorldPos(content.Child(6)).y, 0, 0.1);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
}

TEST(CreatePathTest, BulgesAndEndsAtTheEnd) {
    const std::vector<Vec2> path = Utils::CreatePath({0, 0}, {100, 0}, 40, {0, 1});
    ASSERT_EQ(path.size(), 20u);
    // The tenth of twenty points is halfway, so the path leaves out its start. The bulge of 40
    // lifts the middle by half of that, 20.
    EXPECT_EQ(path[9], (Vec2{50, 20}));
    EXPECT_EQ(path.back(), (Vec2{100, 0}));
}

}  // namespace
