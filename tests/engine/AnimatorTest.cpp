/*
 * Tests animation from the clip text up to whole models. The first tests read small clips and
 * apply them to nodes through a Pose; the others drive an Animator on a real template by
 * parameters or by Play. Events raised by a model are collected in one string of notes, which the
 * tests compare and empty between steps. High speeds squeeze whole clips into a few frames.
 */
#include <gmock/gmock.h>

#include "core/types/EnemyType.h"
#include "engine/base/Enum.h"
#include "engine/motion/AnimationReader.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Pose.h"
#include "engine/scene/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    Animator& Model(const std::string& name) {
        Animator& animator = *Instantiate(Templates::Get(name), Stage()).GetInChildren<Animator>();
        animator.eventRaised.Add(Stage(), [this](const std::string& event) { notes += event + " "; });
        return animator;
    }
    static AnimationSet Read(const std::string& clips) {
        return ReadAnimations(XmlFile("test.xml", "<Animations>\n" + clips + "</Animations>"));
    }
    std::string TakeNotes() { return std::exchange(notes, {}); }

    std::string notes;
};

TEST_F(AnimatorTest, TracksCombineOverTheRestPose) {
    Node& root =
        Make(R"(<Node><Node name="Arm" pos="10 20" scale="2"><CanvasGroup alpha="0"/></Node></Node>)");
    const AnimationSet set = Read(R"(
        <Clip name="Wave" length="2" ease="Linear">
          <Track node="Arm" x="0 8 0" y="0=0 InQuad 1=4" stretch="2" alpha="1 0" active="1 0"/>
          <Track node="Arm" x="100"/>
        </Clip>)");
    Node& arm = root.At("Arm");
    Pose pose(set, root);
    pose.Show(set.clips[0], 0.5f, 1);
    // The keys of "0 8 0" lie at 0, 1 and 2 seconds, so x is 4 at 0.5; with the second track's 100
    // and the rest position's 10 that is 114. InQuad gives y a quarter of 4, on top of 20. A
    // stretch of 2 halves the width and doubles the height of the rest scale.
    EXPECT_EQ(arm.AnchoredPosition(), (Vec2{114, 21}));
    EXPECT_EQ(arm.Scale(), (Vec2{1, 4}));
    EXPECT_EQ(arm.Require<CanvasGroup>().alpha, 0.75f);
    EXPECT_TRUE(arm.IsActive());

    pose.BeginFade();
    pose.Show(set.clips[0], 2, 0.5f);
    // The fade starts from the 114 on show and heads for 110, so half weight gives 112. Being
    // active is not blended: the clip's value counts at once.
    EXPECT_EQ(arm.AnchoredPosition().x, 112);
    EXPECT_FALSE(arm.IsActive());
    pose.ShowRest();
    EXPECT_EQ(arm.AnchoredPosition(), (Vec2{10, 20}));
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    for (const auto& [xml, problem] : std::vector<std::pair<std::string, std::string>>{
             {R"(<Clip length="1"><Track spin="1"/></Clip>)", "spin"},
             {R"(<Clip length="1"><Track x="0=0 2=1"/></Clip>)", "2=1"},
             {R"(<Clip length="1"><Track x="0 Wobbly 1"/></Clip>)", "Wobbly"},
             {R"(<Clip><Track node="Nose" x="1"/></Clip>)", "Nose"},
             {R"(<Clip loop="true"/>)", "length"},
             {R"(<Clip name="A" next="B"/>)", "no clip \"B\""}}) {
        // Reading and checking share the lambda, so a mistake may be reported by either; a node
        // such as Nose can be looked up only against a real tree.
        EXPECT_THAT([&] { Pose::Check(Read(xml), Stage()); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("test.xml:2"), testing::HasSubstr(problem))));
    }
}

TEST_F(AnimatorTest, ASoldierAttacksInThePickedVariantAndWalksOn) {
    Animator& animator = Model("Character/Ice/Rita");
    int variant = 0;
    animator.stateEntered.Add(Stage(), [&](const std::string& state) {
        // The variant is set on entering Attack and must count within that same frame, as the
        // state is already Swing, Thrust or Leap after it.
        if (state == "Attack") animator.SetInt("AttackState", variant++);
    });
    animator.SetBool("Walk", true);
    for (const char* expected : {"Swing", "Thrust", "Leap"}) {
        animator.SetTrigger("Attack");
        Frames();
        EXPECT_EQ(animator.State(), expected);
        Wait(1);
        EXPECT_EQ(TakeNotes(), "Attack AttackDone ");
        EXPECT_EQ(animator.State(), "Walk");
    }
    // Death wins over an attack asked for at the same moment, so no attack event is raised.
    animator.SetBool("Die", true);
    animator.SetTrigger("Attack");
    Wait(1);
    EXPECT_EQ(animator.State(), "Die");
    EXPECT_EQ(notes, "");
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivationResets) {
    Animator& animator = Model("Character/SoldierDefault");
    const Node& body = animator.GetNode().At("Art/Body");
    animator.SetBool("Die", true);
    Wait(0.3);
    animator.SetEnabled(false);
    const float fallen = body.Rotation();
    Wait(0.3);
    EXPECT_GT(fallen, 45);
    EXPECT_EQ(body.Rotation(), fallen);

    animator.timeScale = 0;
    animator.GetNode().SetActive(false);
    animator.GetNode().SetActive(true);
    // The reset shows at once, though the animator is still disabled and its time stands still.
    EXPECT_EQ(body.Rotation(), 0);
    animator.SetEnabled(true);
    animator.SetTrigger("Attack");
    Wait(1);
    EXPECT_EQ(animator.State(), "Init");
    EXPECT_EQ(notes, "");
}

TEST_F(AnimatorTest, EveryLoopCompletesAndAWaiterRunsOnce) {
    Animator& animator = Model("Enemy/Skeleton");
    int loops = 0;
    animator.completed.Add(Stage(), [&] { ++loops; });
    // Play drops waiters added before it, so this one never runs; the one added after it runs at
    // the first loop's end and not again.
    animator.WhenCompleted(Stage(), [&] { notes += "dropped "; });
    animator.Play("Walk");
    animator.WhenCompleted(Stage(), [&] { notes += "once "; });
    animator.speed = 50;
    animator.timeScale = 2;
    Frames(3);
    // Three frames of a sixtieth of a second at 50 times 2 speed make 5 seconds of clip. Loops
    // that end within one frame must each be counted.
    EXPECT_EQ(loops, static_cast<int>(5 / AnimationSet::Get("enemy/Walker").GetClip("Walk").length));
    EXPECT_EQ(TakeNotes(), "once ");

    animator.Play("Attack");
    // Switching clips from inside an event must end the attack there, so its completion waiter is
    // dropped too.
    animator.WhenEvent(Stage(), "OnDamaging", [&] { animator.Play("Dead"); });
    animator.WhenCompleted(Stage(), [&] { notes += "dropped "; });
    Frames();
    EXPECT_EQ(animator.State(), "Dead");
    EXPECT_EQ(notes, "OnDamaging ");
}

TEST_F(AnimatorTest, EveryEnemyStrikesOnceAndOnlyRestsAndWalksInALoop) {
    // Stops at the first number that is not an enemy type, so the types must run from 0 without
    // gaps.
    for (int kind = 0; IsEnumValue<EnemyType>(kind); ++kind) {
        const std::string name = EnumName(static_cast<EnemyType>(kind));
        Animator& animator = Model("Enemy/" + name);
        animator.speed = 120;
        int ends = 0;
        animator.completed.Add(Stage(), [&] { ++ends; });
        for (const std::string_view clip : {"Idle", "Walk", "Attack", "Dead"}) {
            animator.Play(clip);
            Frames(2);
            // Two frames cover 4 seconds of clip. A loop may end more than twice in that time, so
            // the count is capped at 2; a clip that plays once must end exactly once.
            EXPECT_EQ(std::min(std::exchange(ends, 0), 2), clip == "Idle" || clip == "Walk" ? 2 : 1)
                << name << clip;
        }
        EXPECT_EQ(TakeNotes(), "OnDamaging ") << name;
        animator.GetNode().SetActive(false);
    }
}

}  // namespace
