/*
 * Opens, closes and reopens dialogs built from three frame templates while game time stands still.
 * The fixture makes each dialog with a pay button that appends the dialog's name to one shared
 * string. The tests then read that string, the menu's count of open dialogs and the node positions
 * to see who took a press and what is still open.
 */
#include "ui/kit/Dialog.h"

#include "engine/platform/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/ShellFixture.h"

using namespace Engine;

namespace {

// Each test runs on each frame, with game time stopped.
class DialogTest : public ShellFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Time::SetScale(0);
    }
    Ui::Dialog& MakeDialog(const std::string& name) {
        Node& root = Make("<Node name='" + name + "' use='Ui/" + GetParam() +
                          "'><Node path='Content'><Node name='Pay' use='Ui/GreenButton'/></Node></Node>");
        root.At<Button>("Content/Pay").onClick.Add(root, [this, name] { paid += name; });
        return root.Require<Ui::Dialog>();
    }
    bool HomeTakesTouches() { return ErrorOf("tap /Main/Home/TabBar/Main").empty(); }

    std::string paid;
};

TEST_P(DialogTest, ComesToRestWhereItsTemplatePutItEveryTime) {
    Ui::Dialog& dialog = MakeDialog("A");
    Node& content = dialog.GetNode().At("Content");
    const float rest = content.AnchoredPosition().y;
    int opened = 0;
    // The first two waits cut the opening short, so the last one shows that an interrupted opening
    // doesn't shift the resting place.
    for (const double openFor : {0.0, 0.25, 1.0}) {
        dialog.Open([&] { ++opened; });
        EXPECT_LT(content.AnchoredPosition().y, rest - 100);
        if (openFor > 0) Wait(openFor);
        if (openFor == 1) {
            EXPECT_NEAR(content.AnchoredPosition().y, rest, 0.01);
            EXPECT_EQ(content.Rotation(), 0);
        }
        dialog.Close();
        Wait(1);
        EXPECT_FALSE(Shown("/Main/A"));
        EXPECT_EQ(Menu().OpenDetailCount(), 0);
    }
    // Only the opening that ran its full second reports back. Those closed at 0 and 0.25 seconds
    // must drop their callback.
    EXPECT_EQ(opened, 1);
}

TEST_P(DialogTest, LocksTheHomeMenuUntilTheLastHasClosed) {
    Ui::Dialog& first = MakeDialog("A");
    Ui::Dialog& second = MakeDialog("B");
    second.Open();
    second.Open();
    first.Open();
    Wait(1);
    EXPECT_EQ(Menu().OpenDetailCount(), 2);
    // The press lands where B's button is, but A lies over it and takes the press, although A was
    // made first.
    TapAt(At("/Main/B/Content/Pay"));
    EXPECT_EQ(paid, "A") << "the one opened last is in front";

    Tap("/Main/A/Content/Close");
    // The button has already begun to close A. A second close must not count twice, so the count
    // goes from 2 to 1.
    first.Close();
    Wait(1);
    EXPECT_EQ(Menu().OpenDetailCount(), 1);
    EXPECT_FALSE(HomeTakesTouches());
    // Destroying an open dialog without closing it must also release its hold on the home menu.
    second.GetNode().Destroy();
    Frames();
    EXPECT_TRUE(HomeTakesTouches());
}

TEST_P(DialogTest, APressDuringTheClosingReachesNothing) {
    MakeDialog("Behind").Open();
    Ui::Dialog& dialog = MakeDialog("A");
    dialog.Open();
    Wait(1);
    dialog.Close();
    TapAt(At("/Main/A/Content/Pay"));
    EXPECT_EQ(paid, "");
}

TEST_P(DialogTest, SurvivesBeingReopenedWhileClosing) {
    Ui::Dialog& dialog = MakeDialog("A");
    int closed = 0;
    dialog.Open();
    Wait(1);
    // The reopening interrupts this close, so its callback is held back, not lost: closed is 0
    // until the next close completes.
    dialog.Close([&] { ++closed; });
    Wait(0.1);
    dialog.Open();
    Wait(1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Menu().OpenDetailCount(), 1);
    EXPECT_EQ(At<CanvasGroup>("/Main/A/Content").alpha, 1);
    Tap("/Main/A/Content/Pay");
    EXPECT_EQ(paid, "A");

    // Completing this close runs both callbacks. The held one makes closed 1, and the new one
    // opens the dialog again from within its own closing.
    dialog.Close([&] { dialog.Open(); });
    Wait(1.5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Shown("/Main/A/Content/Pay"));
    EXPECT_EQ(Menu().OpenDetailCount(), 1);
}

// The parameter serves as template name and as test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Frames, DialogTest, testing::Values("Dialog", "Page", "PagedListPanel"),
                         [](const auto& frame) { return frame.param; });

}  // namespace
