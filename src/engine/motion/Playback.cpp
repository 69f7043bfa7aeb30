/*
 * Drives one timeline from the frame's time, adding delay, direction, pausing and the end of play.
 * `Advance` announces the start, uses up the delay and passes the rest to `MoveTo`, which seeks
 * the timeline and settles the end. Interruptions raise `revision`, which makes a sweep under way
 * stop after the callback that caused them.
 */
#include "engine/motion/Playback.h"

#include <stdexcept>

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

Playback::Playback(const Object& owner, float seconds, Tweens::Motion motion)
    : timeline(std::make_shared<Timeline>(owner, seconds, std::move(motion))) {
    if (const auto* component = dynamic_cast<const Component*>(&owner)) node = &component->GetNode();
}

void Playback::Adopt(float at, Playback& part) {
    if (&part == this || part.timeline->loops == kForever)
        throw std::logic_error("a part of a sequence must have an end");
    lastInsertion = at;
    // The part's own delay becomes a later place in the sequence: inserted at 2 with a delay of
    // 0.5, it starts at 2.5.
    timeline->Insert(at + part.delay, part.timeline);
}

void Playback::Play(bool backwards) {
    if (std::exchange(isBackwards, backwards) != backwards) ++revision;
    if (isPlaying || place == (backwards ? Place::Start : Place::End)) return;
    isPlaying = true;
    Announce();
}

void Playback::Restart() {
    ++revision;
    // Made after the revision is raised, so this sweep counts as current. It winds everything back
    // without callbacks.
    timeline->Reset({revision, timeline->owner, /*isBackwards=*/true, /*isSilent=*/true});
    place = Place::Start;
    waited = 0;
    isBackwards = false;
    isPlaying = true;
    Announce();
}

void Playback::Pause() {
    ++revision;
    isPlaying = false;
}

void Playback::Kill() {
    Pause();
    isKilled = true;
}

void Playback::Complete() {
    if (timeline->loops == kForever || (place == Place::End && !isPlaying)) return;
    ++revision;
    isBackwards = false;
    waited = delay;
    MoveTo(timeline->TotalLength());
}

void Playback::Advance() {
    if (!isAnnounced && !Announce()) return;
    double seconds = timeKind == TimeKind::Game ? Time::Delta() : Time::RealDelta();
    // A frame without time still lets an empty timeline finish once its delay is over.
    if (seconds <= 0 && (timeline->Length() > 0 || waited < delay)) return;
    if (isBackwards) return MoveTo(timeline->Position() - seconds);

    // With 0.1 s of delay left, a frame of 0.25 s moves the timeline by 0.15 s.
    const double wait = std::clamp(delay - waited, 0.0, seconds);
    waited += wait;
    seconds -= wait;
    if (wait == 0 || seconds > 0) MoveTo(timeline->Position() + seconds);
}

bool Playback::Announce() {
    isAnnounced = true;
    return NewSweep().Fire(onPlay);
}

void Playback::MoveTo(double time) {
    const Timeline::Sweep sweep = NewSweep();
    // Turning back before the first step must not capture the start values.
    if (!isBackwards || place != Place::Start) {
        place = Place::Between;
        if (!timeline->Seek(time, sweep)) return;
    }
    if (isBackwards ? timeline->Position() > 0 : !timeline->IsEnd(time)) return;

    // Settled before the callback, which may play it again; the check of `isPlaying` below then
    // spares it from being killed.
    isPlaying = false;
    place = isBackwards ? Place::Start : Place::End;
    sweep.Fire(isBackwards ? onRewind : timeline->onComplete);
    if (place == Place::End && !isPlaying && !isKept) Kill();
}

}  // namespace Engine
