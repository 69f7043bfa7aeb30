/*
 * Turns calls on a weak handle into changes to the `Playback` behind it, or into nothing once that
 * has ended. Settings go through `With`, which hands back the handle so that calls chain. Ease,
 * loops and the start, update and completion callbacks are kept on the playback's timeline; delay,
 * kind of time, id and the play and rewind callbacks on the playback itself. The sequence builders
 * place parts on that same timeline, and share `lastInsertion` so that `Join` knows where the
 * latest part began.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Playback.h"

namespace Engine {

Tween::Tween(Playback& playback) : playback(playback) {}

// A playback that is over stays in the player's list until the end of an `Advance`, so finding it
// isn't enough: one that is over counts as gone.
Playback* Tween::Get() const {
    Playback* found = playback.Get();
    return found && !found->IsOver() ? found : nullptr;
}

// `std::invoke` takes a lambda as well as a member function such as `&Playback::Pause`. On an
// ended tween the change is skipped, and the rest of the chain still runs harmlessly on an empty
// handle.
template <class Change>
Tween Tween::With(Change change) const {
    if (Playback* found = Get()) std::invoke(change, *found);
    return *this;
}

Tween Tween::Ease(Engine::Ease ease) const {
    return With([&](Playback& p) { p.timeline->ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](Playback& p) { p.delay = seconds; });
}

Tween Tween::Relative() const {
    return With([](Playback& p) { p.timeline->isRelative = true; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](Playback& p) {
        // Any negative count means for ever, and 0 still plays once: -3 becomes `kForever`, 0
        // becomes 1, 4 stays 4.
        p.timeline->loops = count < 0 ? kForever : std::max(count, 1);
        p.timeline->loopType = type;
    });
}

Tween Tween::RealTime() const {
    return With([](Playback& p) { p.timeKind = TimeKind::Real; });
}

Tween Tween::KeepAlive() const {
    return With([](Playback& p) { p.isKept = true; });
}

Tween Tween::Paused() const { return With(&Playback::Pause); }

Tween Tween::Id(std::string id) const {
    return With([&](Playback& p) { p.id = std::move(id); });
}

Tween Tween::OnStart(Callback call) const {
    return With([&](Playback& p) { p.timeline->onStart = std::move(call); });
}

Tween Tween::OnPlay(Callback call) const {
    return With([&](Playback& p) { p.onPlay = std::move(call); });
}

Tween Tween::OnUpdate(Callback call) const {
    return With([&](Playback& p) { p.timeline->onUpdate = std::move(call); });
}

Tween Tween::OnComplete(Callback call) const {
    return With([&](Playback& p) { p.timeline->onComplete = std::move(call); });
}

Tween Tween::OnRewind(Callback call) const {
    return With([&](Playback& p) { p.onRewind = std::move(call); });
}

// The length is that of one loop. For an ended sequence the 0 is never used, as `Insert` then only
// kills the part.
Tween Tween::Append(const Tween& part) const { return Insert(Get() ? Get()->timeline->Length() : 0, part); }

// Intervals and callbacks count as insertions too: after an interval of 0.3 appended at 0.5, a
// joined part starts at 0.5, together with the gap.
Tween Tween::Join(const Tween& part) const { return Insert(Get() ? Get()->lastInsertion : 0, part); }

Tween Tween::Insert(float at, const Tween& part) const {
    // Comes before the kill, since the part's handle answers null afterwards.
    if (Get() && part) Get()->Adopt(at, *part.Get());
    // A part never plays by itself, also when its sequence is gone.
    part.Kill();
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](Playback& p) {
        // Read before the timeline grows, so that it marks where the gap begins.
        p.lastInsertion = p.timeline->Length();
        p.timeline->ExtendTo(p.lastInsertion + seconds);
    });
}

Tween Tween::AppendCallback(Callback call) const {
    return InsertCallback(Get() ? Get()->timeline->Length() : 0, std::move(call));
}

Tween Tween::InsertCallback(float at, Callback call) const {
    return With([&](Playback& p) {
        // A callback is a timeline of no length that completes as soon as it is passed. It has no
        // playback of its own, so it goes straight into the sequence's timeline.
        auto step = std::make_shared<Timeline>(p.timeline->owner, 0);
        step->onComplete = std::move(call);
        p.lastInsertion = at;
        p.timeline->Insert(at, std::move(step));
    });
}

void Tween::Play() const {
    With([](Playback& p) { p.Play(p.IsBackwards()); });
}

void Tween::PlayForward() const {
    With([](Playback& p) { p.Play(false); });
}

void Tween::PlayBackwards() const {
    With([](Playback& p) { p.Play(true); });
}

void Tween::Restart() const { With(&Playback::Restart); }
void Tween::Pause() const { With(&Playback::Pause); }
void Tween::Kill() const { With(&Playback::Kill); }
void Tween::Complete() const { With(&Playback::Complete); }

bool Tween::IsPlaying() const { return Get() && Get()->IsPlaying(); }
bool Tween::IsBackwards() const { return Get() && Get()->IsBackwards(); }

}  // namespace Engine
