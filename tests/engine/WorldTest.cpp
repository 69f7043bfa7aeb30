/*
 * Checks collision shapes, contacts and queries, and the agents that walk round obstacles. Bodies
 * are built from markup and note each contact as their own name followed by the other's. Contacts
 * are reported as frames pass, while the queries answer at once. The path tests share a yard with
 * a wall and walk an agent through it frame by frame, and the last test searches paths on a grid
 * without any nodes.
 */
#include <functional>

#include "engine/platform/Random.h"
#include "engine/world/PathAgent.h"
#include "engine/world/PathGraph.h"
#include "engine/world/PathSearch.h"
#include "engine/world/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Passes contacts on to a function that each test can replace.
struct Toucher : Component {
    void OnContact(Collider& other) override { onContact(other); }
    std::function<void(Collider&)> onContact;
};

class WorldTest : public EngineTest {
protected:
    // Without further attributes the collider is a circle of radius 0.5.
    Node& Body(const std::string& name, const std::string& place, const std::string& collider = "") {
        Node& node = Make("<Node name='" + name + "' " + place + "><Collider " + collider + "/></Node>");
        // The name is copied into the handler, since the argument may be gone when a contact
        // comes.
        node.Add<Toucher>().onContact = [this, name](Collider& other) {
            contacts += name + other.GetNode().name + " ";
        };
        return node;
    }
    std::string NextContacts() {
        Frames();
        return std::exchange(contacts, {});
    }

    std::string contacts;
};

TEST_F(WorldTest, ShapesOverlapByTheirOutlinesAndFollowTheirNodes) {
    // The bar reaches to 2 and 0.5. A circle at 2.4, 0.9 is 0.4 off its corner both ways, a
    // distance of 0.57, so it misses although the bounds of the two overlap. A box there covers
    // the corner, but turned by 45 degrees its flat side is only 0.5 away from its centre and
    // misses too. An upright capsule of 1 by 3 ends in a circle 1 below its centre, so at a height
    // of 1.9 it misses like that circle.
    const struct {
        const char* place;
        const char* collider;
        bool overlaps;
    } cases[] = {
        {"pos='2.4 0'", "", true},
        {"pos='2.4 0.9'", "", false},
        {"pos='2.9 0' scale='2'", "", true},
        {"pos='3 0' scale='-1 1'", "offset='1 0'", true},
        {"pos='3 0'", "offset='1 0'", false},
        {"", "shape='Box' size='0.2 9'", true},
        {"pos='2.4 0.9'", "shape='Box'", true},
        {"pos='2.4 0.9' rotation='45'", "shape='Box'", false},
        {"pos='2.4 1.9'", "shape='Capsule' size='1 3'", false},
        {"pos='2.4 1.4'", "shape='Capsule' size='1 3'", true},
        {"pos='3.4 0' rotation='90'", "shape='Capsule' size='1 3'", true},
    };
    const Shape bar = Body("Bar", "", "shape='Box' size='4 1'").Require<Collider>().WorldShape();
    for (const auto& [place, collider, overlaps] : cases) {
        const Shape shape = Body("Other", place, collider).Require<Collider>().WorldShape();
        // Asked both ways round, since the answer must not depend on which shape is asked.
        EXPECT_EQ(shape.Overlaps(bar), overlaps) << place << collider;
        EXPECT_EQ(bar.Overlaps(shape), overlaps) << place << collider;
    }
}

TEST_F(WorldTest, AContactFiresOnceEachTimeAPairBeginsToOverlap) {
    Body("A", "");
    Node& b = Body("B", "pos='3 0'");
    EXPECT_EQ(NextContacts(), "");
    // Two radii of 0.5 touch up to a distance of 1. Both sides hear of the contact once, and
    // staying in touch isn't reported again.
    b.SetPosition({0.9f, 0});
    EXPECT_EQ(NextContacts(), "AB BA ");
    EXPECT_EQ(NextContacts(), "");

    // Off and on again within one frame still counts as a new beginning.
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_EQ(NextContacts(), "AB BA ");

    b.SetPosition({3, 0});
    EXPECT_EQ(NextContacts(), "");
    b.SetPosition({0, 0.9f});
    EXPECT_EQ(NextContacts(), "AB BA ");
}

TEST_F(WorldTest, ABulletThatGoesOnImpactHitsExactlyOne) {
    Node& bullet = Body("X", "");
    // The bullet touches A and B, which are 1.6 apart and don't touch each other. Once it is
    // inactive, B must not hear of it any more.
    bullet.Require<Toucher>().onContact = [&](Collider&) { bullet.SetActive(false); };
    Body("A", "pos='0.8 0'");
    Body("B", "pos='-0.8 0'");
    EXPECT_EQ(NextContacts(), "AX ");
}

TEST_F(WorldTest, TheSweepFindsEveryPairOfACrowd) {
    std::vector<Shape> shapes;
    int heard = 0;
    for (int i = 0; i < 80; ++i) {
        Node& node = Body("N", "", i % 2 ? "shape='Capsule' size='0.5 3'" : "");
        node.SetPosition({Random::Range(-6.0f, 6.0f), Random::Range(-9.0f, 9.0f)});
        node.SetRotation(Random::Range(0.0f, 360.0f));
        // Replaces the noting of names by a plain count.
        node.Require<Toucher>().onContact = [&](Collider&) { ++heard; };
        shapes.push_back(node.Require<Collider>().WorldShape());
    }
    int expected = 0;
    for (const Shape& a : shapes) {
        // Counts each pair in both orders, as both of its bodies hear of a contact. Comparing
        // addresses leaves out a shape with itself.
        for (const Shape& b : shapes) expected += &a != &b && a.Overlaps(b);
    }
    Frames();
    // Without any overlap the comparison below would prove nothing.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(heard, expected);
}

TEST_F(WorldTest, QueriesGoByLayerAndAnswerInTheOrderOfEnabling) {
    Collider* far = Body("Far", "pos='2.4 0' layer='3'").Get<Collider>();
    Collider* other = Body("Other", "layer='4'").Get<Collider>();
    Collider* near = Body("Near", "layer='3'").Get<Collider>();
    Body("Outside", "pos='2.6 0' layer='3'");
    // Far begins at 2.4 - 0.5 = 1.9 and is within the circle, Outside begins at 2.1 and isn't. Far
    // comes first because it was enabled first, though Near is closer.
    EXPECT_EQ(Physics::OverlapCircle({}, 2, 1 << 3), (std::vector{far, near}));
    EXPECT_EQ(Physics::OverlapPoint({0.3f, 0}), other);
    EXPECT_EQ(Physics::OverlapPoint({0.3f, 0}, 1 << 3), near);
    // Takes effect at once, without a frame in between.
    near->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapPoint({0.3f, 0}, 1 << 3), nullptr);
}

// A yard with a wall from its lower edge up to y = 4, and an agent to the left of the wall.
class PathTest : public EngineTest {
protected:
    void Send(Vec2 destination) {
        agent.destination = destination;
        agent.SearchPath();
    }
    // The distance walked.
    float WalkToTheEnd() {
        float walked = 0;
        // The limit keeps an agent that is stuck from hanging the test. While a path is awaited,
        // the agent counts as under way whatever it says about its end.
        for (int i = 0; i < 900 && (agent.IsWaitingForPath() || !agent.HasReachedEndOfPath()); ++i) {
            const Vec2 before = walker.Position();
            Frames();
            walked += Distance(before, walker.Position());
            EXPECT_EQ(Physics::OverlapPoint(walker.Position()), nullptr);
        }
        EXPECT_TRUE(agent.HasReachedEndOfPath());
        return walked;
    }

    // The mask 256 is 1 << 8, the layer of the wall. The wall is 14 high around y = -3, so the
    // only way round is over its top.
    Node& yard = Make(R"(<Node size="20 20"><PathGraph obstacleMask="256"/>
        <Node name="Wall" pos="0 -3" layer="8"><Collider shape="Box" size="2 14"/></Node>
        <Node name="Walker" pos="-5 0"><PathAgent speed="6"/></Node></Node>)");
    // These references are taken from the yard and so have to be declared after it.
    Node& walker = yard.At("Walker");
    PathAgent& agent = walker.Require<PathAgent>();
};

TEST_F(PathTest, AnAgentWaitsAFrameAndThenTakesAShortWayRound) {
    walker.SetPosition({8, 8});
    Send({5, 0});
    // Moved after the search was asked for. The path must start from here: then it leads up and
    // over the wall, whereas from 8, 8 it would lead down.
    walker.SetPosition({-5, 0});
    EXPECT_TRUE(agent.IsWaitingForPath());
    EXPECT_FALSE(agent.HasPath());
    Frames();
    EXPECT_FALSE(agent.IsWaitingForPath());
    EXPECT_GT(agent.DesiredVelocity().y, 0);
    EXPECT_NEAR(agent.DesiredVelocity().Length(), 6, 1e-3);

    agent.isStopped = true;
    const Vec2 held = walker.Position();
    Frames(5);
    EXPECT_EQ(walker.Position(), held);
    agent.isStopped = false;

    // A string pulled tight over the wall is 13.3 long.
    EXPECT_LT(WalkToTheEnd(), 15);
    EXPECT_EQ(walker.Position(), (Vec2{5, 0}));

    // Switching the agent off drops its path.
    walker.SetActive(false);
    walker.SetActive(true);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(PathTest, ADestinationOutOfReachBecomesTheNearestPlaceInReach) {
    // The destination is inside the wall, whose right side is at x = 1. The agent goes round and
    // stops beside it.
    Send({0.6f, -2});
    WalkToTheEnd();
    EXPECT_LT(Distance(walker.Position(), {1.5f, -2}), 0.1f);

    // The new scan closes the gap while the agent is on its way there.
    Send({-5, -2});
    Frames(10);
    // The wall now cuts the yard in two, so the nearest place in reach is again on the right side,
    // where the agent still is.
    yard.At<Collider>("Wall").size.y = 40;
    yard.Require<PathGraph>().Scan();
    WalkToTheEnd();
    EXPECT_LT(Distance(walker.Position(), {1.5f, -2}), 0.1f);
}

TEST_F(PathTest, APushedAgentStaysOnTheGroundAndFindsItsWayOn) {
    // The first push ends inside the wall, the second outside the yard. One frame has to bring the
    // agent back to the nearest ground.
    for (const auto& [pushedTo, ground] :
         {std::pair<Vec2, Vec2>{{-0.5f, 0}, {-1.5f, 0}}, {{-14, 2}, {-10, 2}}}) {
        walker.SetPosition(pushedTo);
        Frames();
        EXPECT_LT(Distance(walker.Position(), ground), 0.1f);
    }
    Send({-3, -8});
    Frames();
    walker.SetPosition({3, -8});
    // From y = -8 to the top of the wall at 4 and down again is 24 at least, so a shorter walk
    // would have gone through the wall.
    EXPECT_GT(WalkToTheEnd(), 24);
}

TEST(PathSearch, NoLegOfAPathCrossesAnObstacle) {
    // A fixed seed makes a failure repeatable. Points reach to 11 while the grid ends at 10, so
    // some destinations lie outside it.
    RandomStream random(7);
    const auto anywhere = [&] { return Vec2{random.Range(-11.0f, 11.0f), random.Range(-11.0f, 11.0f)}; };
    std::vector<Shape> rocks;
    for (int i = 0; i < 50; ++i) rocks.push_back(Shape::Circle(anywhere(), 1));
    const WalkGrid grid(Rect::Around({}, {20, 20}), 0.5f, rocks, 0.4f);
    for (int i = 0; i < 200; ++i) {
        Vec2 from = grid.NearestWalkable(anywhere()).value();
        const std::vector<Vec2> path = FindPath(grid, from, anywhere());
        ASSERT_FALSE(path.empty());
        for (const Vec2 corner : path) {
            // The leg as a box without any height, centred between its ends and turned along them:
            // a bare line.
            const Shape leg{(from + corner) / 2,
                            Vec2{1, 0}.Rotated((corner - from).Angle()),
                            {Distance(from, corner) / 2, 0}};
            for (const Shape& rock : rocks) ASSERT_FALSE(leg.Overlaps(rock));
            from = corner;
        }
    }
}

}  // namespace
