#pragma once

#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

class AudioClip;

// The loudspeaker: mixes any number of effects over one looping tune. It stays silent when the launch uses
// no sound device or finds none. Nothing that it does flows back into the game, which asks its players.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Volumes run from 0 to 1. Both throw a ContentError when the clip can't be decoded.
    void PlayEffect(const AudioClip& clip, float volume);
    void PlayMusic(const AudioClip& clip, float volume);
    void StopMusic();

private:
    struct Free {
        void operator()(Mix_Chunk* samples) const;
        void operator()(_Mix_Music* stream) const;
    };
    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> samples;
        long startFrame = -1;
    };

    bool isOpen = false;
    std::map<const AudioClip*, Effect> effects;
    std::unique_ptr<_Mix_Music, Free> music;
};

}  // namespace Engine
