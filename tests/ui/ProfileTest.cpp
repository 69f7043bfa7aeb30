/*
 * Checks the player's level, name and avatar through the running game. Each test prepares saved
 * values, launches, acts through the profile's dialogs or grants experience directly, and then
 * compares the screen with the saved text. Saved values must be set before the launch.
 */
#include <gmock/gmock.h>

#include "economy/AssetManager.h"
#include "support/GameTest.h"

namespace {

using Asset::AssetManager;
using testing::HasSubstr;

class ProfileTest : public GameTest {
protected:
    ProfileTest() { Do("set int CompletedGuide 1"); }

    void OpenProfile() { Do("tap @UserManager.OpenDetail\nwait 1"); }
};

TEST_F(ProfileTest, AGrantRaisesTheLevelByOneAtMost) {
    Launch();
    EXPECT_THAT(Get("UserData"),
                testing::ContainsRegex(R"("level":1,"exp":0,"userName":"Player[0-9]{2,3}")"));
    // The first level takes 400: 399 stays below it, and 801 more make 1200, which leaves 800 at
    // level 2. That is already over the 700 the second level takes, but one grant raises one
    // level, so the next grant of 1 leaves 801 - 700 = 101 at level 3.
    for (const auto& [exp, saved] : {std::pair{399, R"("level":1,"exp":399)"},
                                     {801, R"("level":2,"exp":800)"},
                                     {1, R"("level":3,"exp":101)"}}) {
        AssetManager::Instance()->ReceiveCommodityInfo(Asset::RewardInfo::Of(AssetType::Exp, exp));
        EXPECT_THAT(Get("UserData"), HasSubstr(saved));
    }
    EXPECT_EQ(Text("UserManager.userLevel"), "3");
    EXPECT_EQ(Text("UserManager.detailUserLevel"), "Lv.3");
}

TEST_F(ProfileTest, ANameHasTwoToNineUnitsAndTheFourthChangeCostsDiamonds) {
    Do(R"(set text UserData {"userName":"Old","changeTimes":2})");
    Do("set int AssetDiamond 19\nlaunch");
    OpenProfile();
    struct Case {
        std::string typed;
        const char* name;
        const char* diamonds;
    };
    // Length counts in UTF-16 units: five emoji make 10 and are refused, while the text with the
    // size tag makes 9 and passes, its tag counted like other characters. With two changes saved,
    // that third one is free. The fourth takes 10 of 19 diamonds, and the 9 left don't pay for
    // "Poor".
    for (const auto& [typed, name, diamonds] : {Case{"A", "Old", "19"},
                                                {"0123456789", "Old", "19"},
                                                {"😀😀😀😀😀", "Old", "19"},
                                                {"<size=9>é", "<size=9>é", "19"},
                                                {"勇者", "勇者", "9"},
                                                {"Poor", "勇者", "9"}}) {
        Do("tap @UserManager.OpenChangeUserNameDetail\nwait 1\ntap UserManager.changeUserName\ntype " +
           typed);
        // Live exactly while the name would be taken, and otherwise saying why not.
        EXPECT_EQ(LooksDimmed("UserManager.changeUserNameDetail/Content/ChangeBtn"), typed != name) << typed;
        Do("tap UserManager.changeUserNameDetail/Content/ChangeBtn\nwait 0.3");
        EXPECT_EQ(Text("UserManager.detailUserName"), name);
        EXPECT_EQ(Get("AssetDiamond"), diamonds);
        ASSERT_EQ(Shown("UserManager.changeUserNameDetail"), typed != name);
        // An accepted name closes the dialog by itself. A refused one leaves it open, so it is
        // closed here before the next round opens it.
        if (typed != name) Do("tap @UserManager.CloseChangeUserNameDetail\nwait 0.3");
    }
}

TEST_F(ProfileTest, APickStartsAtTheWornAvatarAndOutlastsTheDialog) {
    // Both saved indexes lie outside what can be worn, and the profile must still open with
    // nothing to confirm.
    Do(R"(set text UserData {"userName":"Old","avatarIndex":999,"avatarFrameIndex":-4})");
    Launch();
    OpenProfile();
    EXPECT_FALSE(Shown("UserManager.changeAvatarBtn"));
    // The pick is not confirmed before the dialog closes, yet the frame must be on it again after
    // reopening.
    Do("tap UserManager.avatarList/#2\ntap @UserManager.CloseDetail\nwait 0.3");
    OpenProfile();
    EXPECT_TRUE(At("UserManager.changeFrame").IsInside(At("UserManager.avatarList/#2")));
    Tap("UserManager.changeAvatarBtn");
    EXPECT_THAT(Get("UserData"), HasSubstr(R"("userName":"Old","avatarIndex":2)"));
}

}  // namespace
