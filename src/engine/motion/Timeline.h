#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tweens.h"

namespace Engine {

// What a tween shows at each moment of its time: one motion, or other timelines laid out as a sequence. It
// has no clock; a `Playback` moves it.
class Timeline {
public:
    // One move along a timeline and all that is nested in it.
    struct Sweep {
        // Changes when a callback takes the tween elsewhere, which ends the sweep.
        const unsigned& revision;
        const Life& owner;
        bool isBackwards = false;
        bool isSilent = false;
        unsigned startRevision = revision;

        // False when the sweep must not go on.
        bool Fire(const Callback& call) const;
        Sweep Turned(bool isTurned) const;
    };

    Timeline(Life owner, float seconds, Tweens::Motion motion = {});

    // Of one loop.
    float Length() const { return length; }
    // Of all loops; infinite for one that loops for ever.
    double TotalLength() const;
    double Position() const { return position; }
    bool IsEnd(double time) const;

    void Insert(float at, std::shared_ptr<Timeline> part);
    void ExtendTo(float seconds) { length = std::max(length, seconds); }

    // False when a callback ended the sweep.
    bool Seek(double time, const Sweep& sweep);
    // Back to the start values, without callbacks.
    void Reset(const Sweep& sweep);

    Life owner;
    Ease ease = Ease::OutQuad;
    bool isRelative = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;

private:
    struct Step {
        float start;
        std::shared_ptr<Timeline> part;
        bool isReached = false;
        bool isPassed = false;
    };

    bool IsMirrored() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    bool EnterLoop(int wanted, const Sweep& sweep);
    bool Show(double time, const Sweep& sweep);
    bool ShowStepsForwards(double time, const Sweep& sweep);
    bool ShowStepsBackwards(double time, const Sweep& sweep);

    float length;
    Tweens::Motion motion;
    Tweens::Apply apply;
    // In the order of their starts.
    std::vector<Step> steps;
    double position = 0;
    int loop = 0;
    bool hasStarted = false;
};

}  // namespace Engine
