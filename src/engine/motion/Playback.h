#pragma once

#include "engine/motion/Timeline.h"
#include "engine/scene/Timer.h"

namespace Engine {

// What a `Tween` is a handle to: a timeline, and the state of playing it.
class Playback : public Object {
public:
    Playback(const Object& owner, float seconds, Tweens::Motion motion);

    bool IsOver() const { return isKilled || timeline->owner.IsOver(); }
    bool IsPlaying() const { return isPlaying; }
    bool IsBackwards() const { return isBackwards; }
    // A tween of a component is also one of the component's node.
    bool IsOf(const Object& target) const { return timeline->owner.IsOf(target) || node == &target; }

    void Adopt(float at, Playback& part);
    void Play(bool backwards);
    void Restart();
    void Pause();
    void Kill();
    void Complete();
    // Moves on by the time of this frame.
    void Advance();

    std::shared_ptr<Timeline> timeline;
    float delay = 0;
    float lastInsertion = 0;
    TimeKind timeKind = TimeKind::Game;
    bool isKept = false;
    std::string id;
    Callback onPlay;
    Callback onRewind;

private:
    enum class Place { Start, Between, End };

    Timeline::Sweep NewSweep() const { return {revision, timeline->owner, isBackwards}; }
    bool Announce();
    void MoveTo(double time);

    const Object* node = nullptr;
    // Told apart from the position, since the two ends of an empty sequence are the same moment.
    Place place = Place::Start;
    double waited = 0;
    unsigned revision = 0;
    bool isPlaying = true;
    bool isAnnounced = false;
    bool isBackwards = false;
    bool isKilled = false;
};

}  // namespace Engine
