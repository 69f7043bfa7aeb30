#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

// Loops a tune without a gap until it is stopped or disabled. The device carries one tune, so a scene has
// one of these.
class MusicPlayer : public Component {
public:
    void Bind(Binder& bind) override;

    // From the beginning. Does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    // Both take effect at the next `Play`.
    const AudioClip* clip = nullptr;
    float volume = 1;

private:
    void OnDisable() override { Stop(); }

    bool isPlaying = false;
};

}  // namespace Engine
