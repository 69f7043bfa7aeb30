#pragma once

#include "engine/motion/Playback.h"

namespace Engine {

// Owns the tweens of a launch, and advances those that play in the order they were made.
class TweenPlayer {
public:
    Tween Add(const Object& owner, float seconds, Tweens::Motion motion);
    void Advance();

    // Handles to the living tweens that pass a test; a snapshot, since acting on one may make others.
    template <class Test>
    std::vector<Tween> Where(Test test) const {
        std::vector<Tween> found;
        for (const auto& playback : playbacks) {
            if (!playback->IsOver() && test(*playback)) found.emplace_back(*playback);
        }
        return found;
    }

private:
    // Only `Advance` removes one, so none goes while a callback of its own is running.
    std::vector<std::unique_ptr<Playback>> playbacks;
};

}  // namespace Engine
