/*
 * Plays scripted drags, taps and holds on a running board and checks where the piece has got to.
 * Column and row of its lower left corner tell the steps, and four locked cells tell that it has
 * landed.
 */
#include <fmt/core.h>

#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/BoardTest.h"

using namespace Engine;

namespace {

using BoardInputTest = BoardTest;

TEST_F(BoardInputTest, GesturesMoveThePiece) {
    StartBoard();
    // Stops the piece from falling by itself, so that rows change through gestures alone.
    Board().SetEnabled(false);
    // Each step goes on from where the last one left the piece. From column 3, -140 is two cells
    // to the left, 50 is less than a cell and 75 is one cell.
    const struct {
        const char* gesture;
        Slot corner;
    } steps[] = {
        {"drag TouchControl -140 0 0.5", {1, 18}},
        {"drag TouchControl 50 0 0.2", {1, 18}},
        {"drag TouchControl 75 -20 0.2", {2, 18}},
        {"tap TouchControl", {4, 16}},
        // A flick is no flick once it has stepped sideways, or has lowered the piece.
        {"drag TouchControl 200 -190 0.05", {7, 16}},
        {"drag TouchControl 0 -900 0.38", {7, 15}},
    };
    for (const auto& step : steps) {
        Do(step.gesture);
        ASSERT_TRUE(Board().SelectedBlock()) << step.gesture;
        EXPECT_EQ(Corner(), step.corner) << step.gesture;
    }
    // This one is quick and straight enough for a flick, which drops and locks the piece.
    Do("drag TouchControl 10 -200 0.15");
    EXPECT_EQ(LockedCount(), 4);
}

TEST_F(BoardInputTest, AStepIsACellWideOnEveryScreen) {
    driver.session.options.windowSize = {1536, 2048};
    StartBoard();
    const float cell = 2048 / 30.0f;
    // Three short of a cell must not move the piece, and three more than a cell must move it by
    // one.
    Do(fmt::format("drag TouchControl {} 0 0.3", cell - 3));
    EXPECT_EQ(Corner().x, 3);
    Do(fmt::format("drag TouchControl {} 0 0.3", cell + 3));
    EXPECT_EQ(Corner().x, 4);
}

TEST_F(BoardInputTest, OnScreenKeysFireOnPressRepeatAndLetGoWhenHidden) {
    StartBoard();
    Board().SetEnabled(false);
    Node& overlay = Instantiate(Templates::Get("Ui/VirtualKeyboard"), Scene::Current().Root());
    overlay.At<CanvasGroup>("VirtualKeyboard").alpha = 1;
    Frames();
    // A single press would move one column. Getting from 3 to 0 takes the repeats, and the wall
    // stops any further ones.
    Do("hold VirtualKeyboardManager.leftBtn 1.05");
    EXPECT_EQ(Corner(), (Slot{0, 18}));
    Do("tap VirtualKeyboardManager.downBtn");
    EXPECT_EQ(Corner(), (Slot{0, 17}));

    // Pushed by hand because the finger has to stay down while the keys are hidden.
    Input::Push(
        {.kind = InputEvent::Kind::TouchDown, .position = At("VirtualKeyboardManager.rightBtn").Position()});
    Frames();
    EXPECT_EQ(Corner().x, 1);
    overlay.SetActive(false);
    // The finger is still down when the key returns, but it must not go on repeating.
    overlay.SetActive(true);
    Wait(1);
    EXPECT_EQ(Corner().x, 1);
    EXPECT_TRUE(Shown("VirtualKeyboardManager.rightBtn/Normal"));
    Input::Push({.kind = InputEvent::Kind::TouchUp});
    Frames();

    Do("hold VirtualKeyboardManager.downBtn 0.6");
    EXPECT_EQ(LockedCount(), 4);
}

}  // namespace
