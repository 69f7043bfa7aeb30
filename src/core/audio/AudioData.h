#pragma once

#include <vector>

#include "core/audio/AudioType.h"

namespace Engine {
class AudioClip;
class Record;
}  // namespace Engine

namespace Audio {

struct AudioItemData {
    AudioType audioType = AudioType::Click;
    const Engine::AudioClip* audio = nullptr;
    float volume = 1;

    void Fields(Engine::Record& record);
};

// The table of the clip and the volume of each kind of sound.
struct AudioData {
    std::vector<AudioItemData> data;

    void Fields(Engine::Record& record);
    // The first entry of that kind. Throws a ContentError when there is none.
    const AudioItemData& Find(AudioType type) const;
};

}  // namespace Audio
