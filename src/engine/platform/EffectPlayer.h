#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

// Plays one sound effect at a time. It is busy for the clip's length in real time, device or none, so that
// the game runs the same with and without sound.
class EffectPlayer : public Component {
public:
    void Play(const AudioClip& clip, float volume);
    bool IsPlaying() const;

private:
    double endTime = 0;
};

}  // namespace Engine
