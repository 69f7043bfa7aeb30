/*
 * Tests three things that other code builds on: the single GlobalManager, its tick once per real
 * second, and the object pool. Nodes are made on the stage, time is moved on with Frames or Wait,
 * and a Ref shows whether a node is still there.
 */
#include "core/ObjectPool.h"
#include "core/flow/GlobalManager.h"
#include "engine/platform/Time.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Manager::GlobalManager;
using FoundationTest = EngineTest;

TEST_F(FoundationTest, TheFirstInstanceStaysRegisteredUntilItGoes) {
    Node& first = Make("<Node><GlobalManager/></Node>");
    // Held by a Ref, which turns false once the node is gone: the later manager gives way, not the
    // earlier one.
    const Ref<Node> second = Make("<Node><GlobalManager/></Node>");
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&GlobalManager::Instance()->GetNode(), &first);

    first.Destroy();
    Frames();
    EXPECT_FALSE(GlobalManager::IsInitialized());
}

TEST_F(FoundationTest, TheTickComesOnTheFirstFrameAndGoesOnInAPause) {
    Node& owner = Make("<Node><GlobalManager/></Node>");
    int ticks = 0;
    GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(owner, [&] { ++ticks; });
    Time::SetScale(0);
    Frames();
    EXPECT_EQ(ticks, 1);
    Wait(100);
    // One tick on the first frame and one for each of the 100 seconds.
    EXPECT_EQ(ticks, 101);
}

TEST_F(FoundationTest, ThePoolReusesItsLastFreeObjectForANewLife) {
    ObjectPool& pool = ObjectPool::Instance();
    const Template source = Templates::FromText("<Node/>");
    Node& elsewhere = Make("<Node/>");
    Node& first = pool.Spawn("Thing", &source, Stage());
    const Ref<Node> second = pool.Spawn("Thing", &source, Stage());
    // Must be dropped when the object goes back to the pool. The Wait(2) below runs past its due
    // time in the object's second life.
    Schedule(*second, 1, TimeKind::Game, [] { ADD_FAILURE() << "a call of the earlier life ran"; });
    pool.UnSpawn(first);
    pool.UnSpawn(*second);
    // Neither call may do anything: first is already free, so it isn't moved, and elsewhere never
    // came from the pool, so it stays active.
    pool.UnSpawn(first, &elsewhere);
    pool.UnSpawn(elsewhere);
    EXPECT_EQ(first.Parent(), &Stage());
    EXPECT_TRUE(elsewhere.IsActive());

    // The second object was returned last and so comes out first, now with the new position and
    // parent.
    EXPECT_EQ(&pool.Spawn("Thing", &source, {3, 4}, elsewhere), second);
    EXPECT_EQ(second->Position(), (Vec2{3, 4}));
    Wait(2);

    pool.ClearPool("Thing");
    // Clearing forgets the free object and also destroys the one in use, as the Ref shows a frame
    // later.
    EXPECT_NE(&pool.Spawn("Thing", &source, Stage()), &first);
    Frames();
    EXPECT_FALSE(second);
}

}  // namespace
