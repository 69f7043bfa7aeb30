/*
 * Steps the listed animators once a frame: each follows its transitions, runs the cues and loop
 * ends that the frame's time covers, then hands clip, time and fade weight to its pose. Every clip
 * starts through `Enter`, whether by transition, by name or by reset. Cues, events and listeners
 * can start another clip or deactivate the node in the middle of a step, so the code checks again
 * after calling out.
 */
#include "engine/motion/Animator.h"

#include <fmt/core.h>

#include "engine/base/ContentError.h"
#include "engine/base/Service.h"
#include "engine/motion/Pose.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"

namespace Engine {
namespace {

// Transitions that lead in a circle must not hang the frame.
constexpr int kMaxTransitionsAtOnce = 4;

struct ActiveAnimators : std::vector<Ref<Animator>> {};

}  // namespace

// A disabled animator gets no step when its node is deactivated, so this, which stays enabled, takes it.
class Animator::DeactivationWatch : public Component {
    void OnDisable() override { GetNode().Require<Animator>().Reset(); }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
    bind.Field("animations", animations);
    bind.Field("startClip", startClip);
    bind.Field("realTime", realTime);
}

void Animator::OnLoaded() {
    if (!animations) throw ContentError("Animator needs \"animations\"");
    Pose::Check(*animations, GetNode());
    GetNode().Add<DeactivationWatch>();
    Reset();
}

void Animator::OnEnable() {
    // The flag prevents a second entry, and so a double step, when an animator is disabled and
    // enabled again before the list is next cleaned.
    if (!std::exchange(isListed, true)) Service<ActiveAnimators>().emplace_back(this);
    Show();
}

// Listeners go first, so the `stateEntered` raised by `Enter` reaches none of them. The rest pose
// is shown here; the clip's first frame follows in `OnEnable`.
void Animator::Reset() {
    stateEntered.Clear();
    eventRaised.Clear();
    completed.Clear();
    parameters.assign(animations->parameters.size(), 0);
    speed = timeScale = 1;
    Enter(startClip.empty() ? animations->clips.front() : animations->GetClip(startClip), 0);
    if (pose) pose->ShowRest();
}

void Animator::SetInt(std::string_view name, int value) {
    const auto& names = animations->parameters;
    const auto known = std::ranges::find(names, name);
    if (known == names.end())
        throw ContentError(fmt::format("the animator of {} has no parameter \"{}\"", GetNode().Path(), name));
    // Values share their index with the names in the set, which is also how conditions refer to
    // them.
    parameters[known - names.begin()] = value;
}

void Animator::Play(std::string_view name, float fadeSeconds) {
    Enter(animations->GetClip(name), fadeSeconds);
    Show();
}

const std::string& Animator::State() const { return clip->name; }

void Animator::WhenCompleted(const Object& owner, Callback call) { WhenEvent(owner, "", std::move(call)); }

void Animator::WhenEvent(const Object& owner, std::string name, Callback call) {
    if (call) waiters.push_back({owner, std::move(name), std::move(call)});
}

void Animator::AdvanceAll() {
    // The count is fixed before the loop, so animators listed by a handler take their first step
    // in the next frame.
    auto& animators = Service<ActiveAnimators>();
    // By index, since a handler may activate others.
    for (size_t i = 0, count = animators.size(); i < count; ++i) {
        Animator* animator = animators[i];
        if (animator && animator->IsActive()) Guarded([&] { animator->Advance(); });
    }
    // Cleaning waits until the loop is done, so that its indexes hold. A dropped animator loses
    // `isListed`, which lets `OnEnable` list it again.
    std::erase_if(animators, [](Animator* animator) {
        if (animator) animator->isListed = animator->IsActive();
        return !animator || !animator->isListed;
    });
}

void Animator::Advance() {
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed * timeScale;
    // Transitions come before the clip moves, so one that waits for the end sees a completion from
    // an earlier frame, and a newly entered clip still gets this frame's time.
    FollowTransitions();
    if (!IsActive()) return;
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    if (seconds > 0) RunClip(seconds);
    if (IsActive()) Show();
}

// The new state is complete before `stateEntered` is raised: a handler may call `Play`, or add
// waiters that belong to this clip. A fade that interrupts another starts from the mixed values on
// show.
void Animator::Enter(const Clip& next, float fadeSeconds) {
    ++playCount;
    clip = &next;
    time = 0;
    nextCue = 0;
    hasCompleted = false;
    waiters.clear();
    fadeLength = fadeLeft = pose ? fadeSeconds : 0;
    if (fadeLeft > 0) pose->BeginFade();
    stateEntered(next.name);
}

void Animator::FollowTransitions() {
    for (int i = 0; i < kMaxTransitionsAtOnce && IsActive(); ++i) {
        const auto taken =
            std::ranges::find_if(animations->transitions, std::bind_front(&Animator::Applies, this));
        if (taken == animations->transitions.end()) return;
        // Triggers are used up before `Enter`, so one can't drive the next transition too, and a
        // handler may set it again.
        for (const Transition::Condition& condition : taken->conditions) {
            if (condition.isTrigger) parameters[condition.parameter] = 0;
        }
        Enter(*taken->to, taken->fade);
    }
}

bool Animator::Applies(const Transition& transition) const {
    if (transition.waitsForEnd && !hasCompleted) return false;
    bool isTriggered = false;
    for (const Transition::Condition& condition : transition.conditions) {
        if (parameters[condition.parameter] != condition.value) return false;
        isTriggered |= condition.isTrigger;
    }
    // From any clip, only a trigger starts the playing one again.
    if (transition.from.empty()) return isTriggered || transition.to != clip;
    return std::ranges::count(transition.from, clip) > 0;
}

void Animator::RunClip(float seconds) {
    // On a looping clip `hasCompleted` stays set after the first round, so transitions that wait
    // for the end may go at any time from then on.
    if (hasCompleted && !clip->loops) return;
    const auto isTakenOver = [this, begun = playCount] { return playCount != begun; };
    // With a looping clip of 1 s, a step from 0.9 by 0.25 reaches 1.15: the remaining cues run,
    // the loop completes, and the cues up to 0.15 follow.
    time += seconds;
    while (true) {
        while (nextCue < clip->cues.size() && clip->cues[nextCue].time <= time + Time::kTolerance) {
            // Counted before the call, since a call that starts a clip sets `nextCue` to 0 and a
            // later increment would skip its first cue.
            const Clip::Cue& cue = clip->cues[nextCue++];
            Guarded([&] { cue.call.Run(GetNode()); });
            if (!isTakenOver()) eventRaised(cue.name);
            // An unnamed cue must not wake the waiters for completion, whose event is the empty
            // name.
            if (!isTakenOver() && !cue.name.empty()) Wake(cue.name);
            if (isTakenOver()) return;
        }
        if (time + Time::kTolerance < clip->length) return;

        hasCompleted = true;
        time = clip->loops ? std::max(time - clip->length, 0.0f) : clip->length;
        nextCue = 0;
        completed();
        if (!isTakenOver()) Wake("");
        if (isTakenOver() || !clip->loops) return;
    }
}

void Animator::Wake(const std::string& event) {
    // Due waiters leave the list before any is called, since a callback may add waiters or start a
    // clip, which clears the list.
    std::vector<Waiter> due;
    std::erase_if(waiters, [&](const Waiter& waiter) {
        if (waiter.event == event) due.push_back(waiter);
        return waiter.event == event;
    });
    for (const Waiter& waiter : due) {
        if (!waiter.life.IsOver()) Guarded(waiter.call);
    }
}

void Animator::Show() {
    // Built at the first showing, so the rest pose includes changes made to the nodes between
    // loading and then.
    if (!pose) pose = std::make_unique<Pose>(*animations, GetNode());
    // With 0.1 s left of a 0.4 s fade, the weight is 0.75.
    pose->Show(*clip, time, fadeLeft > 0 ? 1 - fadeLeft / fadeLength : 1);
}

}  // namespace Engine
