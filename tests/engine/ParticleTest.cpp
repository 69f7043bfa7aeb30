/*
 * Runs particle systems for set times and counts what is alive, to check emission, stopping,
 * pausing and reuse. Lifetimes are chosen against the waits: long ones keep particles from dying
 * during a count, short ones let an effect finish within the test.
 */
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& System(const std::string& attributes, const std::string& rest = "") {
        return Make("<Node><ParticleSystem sprite='fx/dot' " + attributes + "/>" + rest + "</Node>")
            .Require<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmissionFollowsRateBurstsDelayAndLoop) {
    // The second case emits for 0.75 seconds, so 7 of 7.5 are out. In the third, the 4 due at 2
    // seconds are still to come, leaving 3 + 2. The fourth bursts at 0, 0.4 and 0.8.
    const std::pair<const char*, int> countsAfterOneSecond[] = {
        {"rate='10' duration='0.55'", 5},      {"rate='10' loop='true' delay='0.25'", 7},
        {"burst='4@2, 3, 2@0.5'", 5},          {"burst='2' loop='true' duration='0.4'", 6},
        {"burst='2' playOnEnable='false'", 0},
    };
    for (const auto& [attributes, count] : countsAfterOneSecond) {
        const ParticleSystem& system = System(std::string("life='9' ") + attributes);
        Wait(1);
        EXPECT_EQ(system.ParticleCount(), count) << attributes;
    }
}

TEST_F(ParticleTest, StopsOnceWhenTheLastLayerHasEnded) {
    ParticleSystem& system = System("playOnEnable='false' burst='1' life='0.1'",
                                    "<Node><ParticleSystem sprite='fx/dot' playOnEnable='false' loop='true' "
                                    "rate='30' life='0.5'/></Node>");
    int stops = 0;
    system.onStopped.Add(system, [&] { ++stops; });
    Frames(2);
    system.Play();
    Wait(1);
    system.Stop();
    Wait(0.3);
    // Stopping ends emission, but the child's particles live for 0.5 seconds, so 0.3 later the
    // whole is still playing.
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stops, 0);
    Wait(1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops, 1);

    system.Play();
    Wait(0.2);
    system.Stop();
    // Clearing takes away the particles still alive, so the system ends without waiting for them.
    system.Clear();
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, OnlyRealTimeGoesOnInAPauseAndTheGamesRandomNumbersAreLeftAlone) {
    // A copy of the stream as it stands: it gives the same next number at the end only if the
    // random lifetimes drew nothing from the game's stream.
    RandomStream untouched = Random::Stream();
    const ParticleSystem& game = System("burst='3' life='0.1 0.2'");
    const ParticleSystem& real = System("burst='3' life='0.1 0.2' time='Real'");
    Frames();
    Time::SetScale(0);
    Wait(0.5);
    EXPECT_EQ(game.ParticleCount(), 3);
    EXPECT_EQ(real.ParticleCount(), 0);
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(ParticleTest, AFinishedEffectIsPutAwayAndStartsAfreshWhenTakenAgain) {
    ParticleSystem& pooled = System("burst='3' life='0.3'", "<ParticleSystemStatus/>");
    // This effect destroys itself when it ends, so it is held by a Ref, which then turns empty.
    const Ref<ParticleSystem> single =
        System("burst='3' life='0.3'", "<ParticleSystemStatus isNeedDestroy='true'/>");
    Node& effect = pooled.GetNode();
    Wait(0.5);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_FALSE(single);

    effect.SetActive(true);
    Wait(0.2);
    effect.SetActive(false);
    effect.SetActive(true);
    Frames();
    // The burst starts over: 3 particles, with none left from the earlier run.
    EXPECT_EQ(pooled.ParticleCount(), 3);
    Wait(0.2);
    // 0.4 seconds after it was first taken again, but about 0.2 into the new run, so a life of 0.3
    // is not over yet.
    EXPECT_TRUE(effect.IsActive());
    Wait(0.2);
    EXPECT_FALSE(effect.IsActive());
}

}  // namespace
