#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/motion/Ease.h"

namespace Engine {

class Playback;

enum class LoopType { Restart, Yoyo };
// As a number of loops.
inline constexpr int kForever = -1;

// A weak handle to a tween or a sequence; Tweens.h makes them. Dropping the handle leaves the tween running,
// and every operation does nothing once the tween is gone. A tween plays as soon as it is made, in game time
// and out-quad, and ends when it completes or with the life of its owner. Its callbacks may do anything to
// any tween, their own included.
class Tween {
public:
    Tween() = default;
    explicit Tween(Playback& playback);

    // Settings. A sequence has no ease and is not relative: its parts are.
    Tween Ease(Engine::Ease ease) const;
    Tween Delay(float seconds) const;
    // The end value is added to the start value.
    Tween Relative() const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween RealTime() const;
    // Stays after it completes, to be played again.
    Tween KeepAlive() const;
    Tween Paused() const;
    Tween Id(std::string id) const;

    // Once, when the delay is over and before the start values are captured.
    Tween OnStart(Callback call) const;
    // On every restart, and whenever it leaves rest in either direction.
    Tween OnPlay(Callback call) const;
    Tween OnUpdate(Callback call) const;
    Tween OnComplete(Callback call) const;
    // When playing backwards has reached the start.
    Tween OnRewind(Callback call) const;

    // Building a sequence. It takes a part over with its ease, delay, loops and its start, update and
    // completion callbacks, and the part's handle is then empty. Callbacks fire only when playing forwards.
    Tween Append(const Tween& part) const;
    // Starts with the part that was added last.
    Tween Join(const Tween& part) const;
    Tween Insert(float at, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback call) const;
    Tween InsertCallback(float at, Callback call) const;

    // Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    // Back to the captured start values at once, then forwards, its delay included.
    void Restart() const;
    void Pause() const;
    // Stops where it is, without the completion callback.
    void Kill() const;
    // Jumps to the end, through every callback on the way. One that loops for ever has no end.
    void Complete() const;

    // Made, and neither killed nor ended.
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    bool IsBackwards() const;

private:
    Playback* Get() const;
    template <class Change>
    Tween With(Change change) const;

    Ref<Playback> playback;
};

}  // namespace Engine
