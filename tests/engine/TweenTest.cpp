/*
 * Drives tweens on a node for counted frames or seconds and compares its state with values worked
 * out by hand. Callbacks append letters to one string of the fixture, so a single comparison
 * covers which of them ran, how often and in which order. The numbers rely on sixty frames making
 * one second.
 */
#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    Callback Note(std::string text) {
        // The text is captured by value because the callback runs long after this call has
        // returned.
        return [this, text] { notes += text; };
    }
    std::string TakeNotes() { return std::exchange(notes, {}); }
    // Built paused and kept alive, so that a test can play it again after it has completed.
    Tween Kept() {
        return Tweens::Sequence(node).KeepAlive().Paused().OnPlay(Note("p")).OnComplete(Note("c")).OnRewind(
            Note("r"));
    }
    float X() const { return node.AnchoredPosition().x; }

    Node& node = Stage().AddChild("Target");
    std::string notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.01)
                << EnumName(ease) << i;
    }
}

TEST_F(TweenTest, CapturesItsStartAfterTheDelayAndEasesOut) {
    const Tween tween = Tweens::MoveX(node, 110, 1).Delay(0.5f).OnStart(Note("s")).OnComplete(Note("c"));
    Frames(20);
    // Moved after 20 of the 30 frames of delay, so the tween has to start from 10 and leave y
    // alone.
    node.SetAnchoredPosition({10, 7});
    Frames(40);
    // Half of the move is over: easing out gives 1 - 0.5 * 0.5 = 0.75, and 10 + 0.75 * 100 = 85.
    EXPECT_NEAR(X(), 85, 0.01);
    Frames(30);
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{110, 7}));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsAlive());
    // The handle outlives its tween, and a restart through it must not bring anything back.
    tween.Restart();
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tweens::MoveX(node, 5, 0.1f);
    Tweens::MoveY(node, 5, 0.1f).RealTime();
    Wait(0.2);
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{0, 5}));
}

TEST_F(TweenTest, RelativePartsChainAndARestartReusesTheCapturedValues) {
    // The later part is inserted first. Played in order of time, x goes from 0 to 150 and then by
    // -60 to 90, all within 0.45 seconds.
    const Tween sequence = Kept()
                               .Insert(0.25f, Tweens::MoveX(node, -60, 0.2f).Relative())
                               .Insert(0, Tweens::MoveX(node, 150, 0.25f).Relative())
                               .InsertCallback(0, Note("0"));
    for (int round = 0; round < 2; ++round) {
        sequence.Restart();
        EXPECT_EQ(X(), 0);
        Wait(0.5);
        EXPECT_EQ(X(), 90);
        EXPECT_EQ(TakeNotes(), "p0c");
        // Throws the node off, so that the second round reaches 90 only if the restart puts back
        // the captured start.
        node.SetAnchoredPosition({999, 0});
    }
    sequence.PlayBackwards();
    Wait(1);
    EXPECT_EQ(X(), 0);
    // Already at its start, the sequence has nothing to play and adds no note.
    sequence.PlayBackwards();
    sequence.PlayForward();
    Frames(3);
    // Turning round in mid-play adds no second "p", and the callback at 0 isn't run on the way
    // back.
    sequence.PlayBackwards();
    Wait(1);
    EXPECT_EQ(TakeNotes(), "prp0r");
}

TEST_F(TweenTest, AnEmptySequenceCompletesAndRewinds) {
    const Tween sequence = Kept();
    sequence.PlayForward();
    Frames(2);
    sequence.PlayForward();
    sequence.PlayBackwards();
    Frames(2);
    EXPECT_EQ(TakeNotes(), "pcpr");

    // No frame passes between the two calls, so the sequence is rewound without having completed.
    sequence.PlayForward();
    sequence.PlayBackwards();
    Frames(2);
    EXPECT_EQ(TakeNotes(), "pr");
}

TEST_F(TweenTest, KillingSkipsTheCompletionAndJumpingRunsEverythingOnTheWay) {
    auto& group = node.Add<CanvasGroup>();
    Tweens::Fade(group, 0, 1).OnComplete(Note("killed"));
    Tweens::Kill(node);
    // The joined move starts with the first one and ends at 1 + 0.5 seconds, so "b" comes after
    // "a" although the first move is shorter.
    Tweens::Sequence(node)
        .Append(Tweens::MoveX(node, 4, 1).OnComplete(Note("a")))
        .Join(Tweens::MoveY(node, 2, 0.5f).Delay(1))
        .AppendCallback(Note("b"))
        .OnComplete(Note("c"))
        .Id("Intro");
    Tweens::Complete("Intro");
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{4, 2}));
    Wait(2);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(TweenTest, LoopsRepeatTheirCallbacksAndAYoyoComesBack) {
    Tweens::Scale(node, 0.5f, 0.1f).Loops(2, LoopType::Yoyo);
    // A loop is shorter than a frame, so several fall into one frame and each still has to run its
    // callback.
    Tweens::Sequence(node).AppendCallback(Note("x")).AppendInterval(0.004f).Loops(5).OnComplete(Note("c"));
    const Tween spin = Tweens::Rotate(node, -360, 0.4f).Ease(Ease::Linear).Loops(kForever);
    Frames(6);
    EXPECT_NEAR(node.Scale().x, 0.5f, 1e-4);
    Frames(24);
    EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(notes, "xxxxxc");
    // After 30 frames 0.5 / 0.4 = 1.25 turns are done, which leaves a quarter turn.
    EXPECT_NEAR(node.Rotation(), -90, 0.01);
    EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TweenTest, EndsWithTheLifeOfItsOwner) {
    Node& other = Stage().AddChild("Other");
    Tweens::MoveX(node, 9, 0.1f).OnComplete(Note("pooled"));
    node.StartNewLife();
    // The sequence belongs to one node and its part moves another. Losing the other drops that
    // part with its callback, but the sequence still completes.
    Tweens::Sequence(node)
        .Append(Tweens::MoveX(other, 9, 0.1f).OnComplete(Note("gone")))
        .OnComplete(Note("c"));
    other.Destroy();
    Wait(0.2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, CallbacksMayKillRestartOrFail) {
    const Tween killed = Tweens::Sequence(node);
    killed.AppendCallback([=] { killed.Kill(); }).AppendCallback(Note("late")).OnComplete(Note("late"));
    const Tween again = Tweens::MoveX(node, 1, 0.1f);
    // The first completion leaves one letter and restarts, the second leaves two and stops.
    again.OnComplete([&] {
        notes += "c";
        if (notes.size() < 2) again.Restart();
    });
    Tweens::Sequence(node).AppendCallback([] { throw std::runtime_error("broken"); });
    Wait(0.5);
    EXPECT_EQ(notes, "cc");
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_NE(TakeProblems().find("broken"), std::string::npos);
}

TEST_F(TweenTest, PunchesAndShakesReturnAndAPathKeepsAnEvenPace) {
    Tweens::MoveX(node, 3, 0.15f).Relative();
    // Acts on the same position as the move, and neither may undo the other. Nine frames are half
    // of the punch, where it reaches its peak.
    Tweens::PunchPosition(node, {0, 0.5f}, 0.3f);
    Frames(9);
    EXPECT_NEAR(node.AnchoredPosition().y, 0.5f, 1e-3);
    Frames(9);
    Tweens::Shake(node, {1, 1}, 0.2f);
    Frames(1);
    EXPECT_NE(X(), 3);
    Wait(0.2);
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{3, 0}));

    const Vec2 start = node.Position();
    // The path is 10 + 30 = 40 long. Half the time covers 20 of it: the first leg and 10 of the
    // second.
    Tweens::Path(node, {start + Vec2{10, 0}, start + Vec2{10, 30}}, 1).Ease(Ease::Linear);
    Frames(30);
    EXPECT_LT(Distance(node.Position(), start + Vec2{10, 10}), 0.01f);
}

}  // namespace
