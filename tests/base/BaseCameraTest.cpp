/*
 * Sends touches and pinches to the base page and checks where the camera ends up. The fixture's
 * constructor launches the game and enters the base; Swipe then builds a press, a move and a
 * release out of Touch, which also runs the frames in which the game reacts. Two more helpers
 * measure how far the fight reaches under the top bars and set up a view where it does. Hut takes
 * the place of a building and counts its openings.
 */
#include <functional>

#include "base/BaseWorldTest.h"
#include "base/buildings/BuildingBase.h"
#include "base/camera/CameraManager.h"
#include "core/BaseAction.h"
#include "core/Config.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/world/Collider.h"

namespace {

using namespace Engine;
using Kind = InputEvent::Kind;

struct Hut : Factory::Building::BuildingBase {
    void OpenDetail() override { ++openings; }
    int openings = 0;
};

class BaseCameraTest : public BaseWorldTest {
protected:
    static constexpr Vec2 kOpenGround{0, 560};

    BaseCameraTest() { LaunchAndEnter(); }

    Camera& Main() { return At<Camera>("CameraManager.mainCameraCVC"); }
    void Touch(Kind kind, Vec2 position, int touch = 0) {
        Input::Push({.kind = kind, .touch = touch, .position = position, .text = {}});
        // A move gets 20 frames to take effect before the caller reads the camera or lifts the
        // finger.
        Frames(kind == Kind::TouchMove ? 20 : 1);
    }
    void Swipe(Vec2 from, Vec2 by) {
        Touch(Kind::TouchDown, from);
        Touch(Kind::TouchMove, from + by);
        Touch(Kind::TouchUp, from + by);
    }

    // Screen points by which the fight's bars reach above the lowest of the bars at the top of the page.
    float FightUnderTheBars() {
        float barsBottom = View::ScreenRect(At("/Main/Home/Pages/Factory/Top/Status")).min.y;
        for (const Node* counter : At("/Main/Assets/Bar/Factory").Children())
            barsBottom = std::min(barsBottom, View::ScreenRect(*counter).min.y);
        // Stays this low if no active node has a height, so an empty fight counts as clear.
        // Otherwise a fight up to 730 under bars that end at 700 gives 30, and a negative result
        // is the gap between them.
        float fightTop = -1e9f;
        const std::function<void(const Node&)> reach = [&](const Node& node) {
            if (!node.IsActiveInTree()) return;
            // A node without height is left out of the measure, but its children are still
            // visited.
            if (node.Size().y > 0) fightTop = std::max(fightTop, View::ScreenRect(node).max.y);
            for (const Node* child : node.Children()) reach(*child);
        };
        reach(At(Line("EnemyState")));
        return fightTop - barsBottom;
    }
    // The closest view, with the fight up under the bars.
    void LookBelowTheFight(float cameraY) {
        Main().orthographicSize = 16;
        Main().GetNode().SetPosition({Main().GetNode().Position().x, cameraY});
        Frames();
        // Without an overlap to begin with, the later check for a clear view would prove nothing.
        ASSERT_GT(FightUnderTheBars(), 0);
    }
};

TEST_F(BaseCameraTest, PinchesZoomWithinTheLimitsAndOnlyOnTheBasePage) {
    Main().orthographicSize = 20;
    // The cases build on one another: 20 * 200 / 100 = 40, then 80 stops at 50, then 50 / 9 stops
    // at 16. A pinch from zero to zero leaves the size alone.
    for (const auto& [pinch, size] :
         {std::pair{"200 100", 40}, {"200 100", 50}, {"100 900", 16}, {"0 0", 16}}) {
        Do(std::string("pinch ") + pinch);
        EXPECT_NEAR(Main().orthographicSize, size, 0.01) << pinch;
    }
    Do("tap /Main/Home/TabBar/Main\npinch 200 100");
    EXPECT_EQ(Main().orthographicSize, 16);
}

TEST_F(BaseCameraTest, TheMapFollowsOneFingerAsFarAsItsBounds) {
    Node& camera = Main().GetNode();
    Main().orthographicSize = 30;
    Swipe(kOpenGround, {100, 0});
    EXPECT_NEAR(camera.LocalPosition().x, -2.2, 0.01);
    // The camera moves against the finger. Five times the distance would carry it another 11, so
    // it stops at the bound of -6.
    Swipe(kOpenGround, {500, 0});
    EXPECT_NEAR(camera.LocalPosition().x, -6, 0.01);

    // Neither a press that began on a button pans, nor the finger that a pinch leaves behind.
    Swipe(View::ScreenRect(At("@FactoryMapManager.OpenDetail")).Centre(), {-300, 0});
    // The camera already stands at its bound on one side, so the fingers move left, the way in
    // which a pan would still show.
    Touch(Kind::TouchDown, kOpenGround);
    Touch(Kind::TouchDown, {200, 0}, 1);
    Touch(Kind::TouchUp, kOpenGround);
    Touch(Kind::TouchMove, {-200, 0}, 1);
    EXPECT_NEAR(camera.LocalPosition().x, -6, 0.01);
}

TEST_F(BaseCameraTest, AShortTapOpensABuildingAndOneBesideAFramedBuildingClosesIt) {
    Node& site = Base().CurrentMap->AddChild("Hut");
    site.layer = Config::LayerBuild;
    site.SetPosition(Camera::ScreenToWorld(kOpenGround));
    site.Add<Collider>().radius = 2;
    Hut& hut = site.Add<Hut>();
    Swipe(kOpenGround, {10, 0});
    EXPECT_EQ(hut.openings, 0);
    // 9 along both axes is 12.7 in a straight line and still a tap, while 10 along one axis is
    // not, so the limit is no straight distance.
    Swipe(kOpenGround, {9, -9});
    EXPECT_EQ(hut.openings, 1);

    int closings = 0;
    BaseAction::OnCloseBuildDetail.Add(hut, [&] { ++closings; });
    // The press begins before the building is framed and ends afterwards; that release must not
    // close the view that has just opened.
    Touch(Kind::TouchDown, kOpenGround);
    Manager::CameraManager::Instance()->OpenBuildCamera(site.Position(), 12);
    Touch(Kind::TouchUp, kOpenGround);
    EXPECT_EQ(closings, 0);
    Wait(1);
    EXPECT_LT(Camera::WorldToScreen(site.Position()).Length(), 1);
    // The hut now lies within a point of (0, 0), and a tap there closes the view instead of
    // opening the hut again.
    Swipe({}, {});
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(hut.openings, 1);
}

TEST_F(BaseCameraTest, TheFightComesBackClearOfTheTopBarsFromABuildingAndWhenTheBossIsCalled) {
    // Where the fight is clear, the view stays as the player left it.
    const Vec2 left = Main().GetNode().Position();
    Do("tap @ElementMachineManager.FastOpenDetail\nwait 1\ntap @ElementMachineManager.CloseDetail\nwait 1");
    EXPECT_EQ(Main().GetNode().Position(), left);

    // As high as the player can pan it.
    LookBelowTheFight(Manager::CameraManager::Instance()->panBounds.min.y);
    Do("tap @ElementMachineManager.FastOpenDetail\nwait 1\ntap @ElementMachineManager.CloseDetail\nwait 1");
    EXPECT_LT(FightUnderTheBars(), 0);

    // Low enough to reach the boss button.
    Kill(3);
    // The three kills come first because they bring up the boss button that is tapped next.
    LookBelowTheFight(6);
    Tap("@" + Line("StartBattleBoss"));
    Wait(1);
    ASSERT_TRUE(Shown(Line("BossHealthBar")));
    EXPECT_LT(FightUnderTheBars(), 0);
}

}  // namespace
