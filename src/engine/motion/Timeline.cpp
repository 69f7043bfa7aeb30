/*
 * Shows a tween or a sequence of parts at any moment, forwards or backwards. `Seek` picks the
 * loop, plays the loops in between to their edges and shows the moment within the loop, either
 * through the motion or by seeking the parts in turn. A sweep carries direction and silence down
 * through all of them. A false result means that a callback has interrupted the sweep, and each
 * caller must return at once without touching more state.
 */
#include "engine/motion/Timeline.h"

#include <limits>

#include "engine/platform/Time.h"

namespace Engine {

bool Timeline::Sweep::Fire(const Callback& call) const {
    // A copy, since the callback may replace itself.
    if (call && !isSilent) Guarded(Callback(call));
    return revision == startRevision && !owner.IsOver();
}

Timeline::Sweep Timeline::Sweep::Turned(bool isTurned) const {
    Sweep turned = *this;
    turned.isBackwards = isBackwards != isTurned;
    return turned;
}

Timeline::Timeline(Life owner, float seconds, Tweens::Motion motion)
    : owner(std::move(owner)), length(std::max(seconds, 0.0f)), motion(std::move(motion)) {}

double Timeline::TotalLength() const {
    // Infinity needs no special case later: no time counts as the end, and clamping to it changes
    // nothing.
    return loops == kForever ? std::numeric_limits<double>::infinity() : double{length} * loops;
}

bool Timeline::IsEnd(double time) const { return time + Time::kTolerance >= TotalLength(); }

void Timeline::Insert(float at, std::shared_ptr<Timeline> part) {
    ExtendTo(static_cast<float>(at + part->TotalLength()));
    // Parts with the same start keep the order in which they were inserted.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::start), {at, std::move(part)});
}

bool Timeline::Seek(double time, const Sweep& sweep) {
    // Times within the tolerance snap to the exact end, so final values aren't missed by rounding.
    if (!sweep.isBackwards && IsEnd(time)) time = TotalLength();
    if (sweep.isBackwards && time < Time::kTolerance) time = 0;
    time = std::clamp(time, 0.0, TotalLength());

    const bool isFirst = !std::exchange(hasStarted, true);
    if (isFirst && !sweep.Fire(onStart)) return false;
    const bool hasMoved = std::exchange(position, time) != time;

    int wanted = length > 0 ? static_cast<int>(time / length) : 0;
    // Three loops of 1 s end at time 3, which must show the end of loop 2 and not the start of a
    // loop 3.
    if (loops != kForever) wanted = std::min(wanted, loops - 1);
    if (!EnterLoop(wanted, sweep)) return false;

    const double inLoop = loop > 0 ? time - double{length} * loop : time;
    // In a mirrored loop of 1 s, 0.25 s shows the moment 0.75 and the direction is turned.
    if (!Show(IsMirrored() ? length - inLoop : inLoop, sweep.Turned(IsMirrored()))) return false;
    return !(hasMoved || isFirst) || sweep.Fire(onUpdate);
}

void Timeline::Reset(const Sweep& sweep) {
    position = 0;
    loop = 0;
    // A timeline that never started has nothing to undo, and showing it would capture its start
    // values too early.
    if (hasStarted) Show(0, sweep);
}

// Each loop on the way is played to its edge, so that a long frame skips no callback.
bool Timeline::EnterLoop(int wanted, const Sweep& sweep) {
    while (loop != wanted) {
        const Sweep out = sweep.Turned(IsMirrored());
        if (!Show(out.isBackwards ? 0 : length, out)) return false;
        loop += wanted > loop ? 1 : -1;
        // A yoyo loop begins at the edge where the last one ended. The other kinds first wind
        // back, silently, to where the next loop begins.
        if (loopType == LoopType::Yoyo) continue;
        Sweep back = out.Turned(true);
        back.isSilent = true;
        if (!Show(back.isBackwards ? 0 : length, back)) return false;
    }
    return true;
}

bool Timeline::Show(double time, const Sweep& sweep) {
    if (!motion) return sweep.isBackwards ? ShowStepsBackwards(time, sweep) : ShowStepsForwards(time, sweep);
    // A part whose owner is gone is skipped, and the sequence around it goes on.
    if (owner.IsOver()) return true;
    // Without a length the motion jumps straight to 1, or to 0 when going backwards.
    const float t = length > 0 ? static_cast<float>(time / length) : !sweep.isBackwards;
    const bool isSound = Guarded([&] {
        if (!apply) apply = motion(isRelative);
        apply(Eased(ease, t));
    });
    // A motion that failed would fail again in every frame.
    if (!isSound) motion = {};
    // Calls nothing, but tells whether the motion itself has interrupted the sweep.
    return sweep.Fire({});
}

// By index and with its own hold on the part, since a callback may add steps.
bool Timeline::ShowStepsForwards(double time, const Sweep& sweep) {
    for (size_t i = 0; i < steps.size() && steps[i].start <= time + Time::kTolerance; ++i) {
        if (steps[i].isPassed || steps[i].part->owner.IsOver()) continue;
        const std::shared_ptr<Timeline> part = steps[i].part;
        // At the end each part gets its full length, since a subtraction could leave it slightly
        // short.
        const double partTime = time >= length ? part->TotalLength() : time - steps[i].start;
        // Marked before the seek, so a part that is interrupted halfway can still be wound back.
        steps[i].isReached = true;
        if (!part->Seek(partTime, sweep)) return false;
        if (!part->IsEnd(partTime)) continue;
        steps[i].isPassed = true;
        if (!sweep.Fire(part->onComplete)) return false;
    }
    return true;
}

bool Timeline::ShowStepsBackwards(double time, const Sweep& sweep) {
    // Last part first, so where two moved the same value, the start value of the earlier one
    // remains.
    for (size_t i = steps.size(); i-- > 0;) {
        Step& step = steps[i];
        const double partTime = time - step.start;
        // A part from 1 to 3 is left alone at 3.5 and wound back from 3 downwards only once time
        // falls below 3. The test for `partTime > 0` lets an empty part be undone at its own
        // start.
        if (!step.isReached || (partTime > 0 && partTime >= step.part->TotalLength())) continue;
        step.isPassed = false;
        step.isReached = partTime > 0;
        if (!step.part->owner.IsOver() && !step.part->Seek(partTime, sweep)) return false;
    }
    return true;
}

}  // namespace Engine
