#pragma once

#include <vector>

#include "core/audio/AudioType.h"

namespace Audio {

// Plays an effect through the audio manager. A scene without one is silent.
void Play(AudioType type);

// The effects started since the last call, in order. Kept only in a launch that uses no sound device, where
// tests and tools listen in place of a player.
std::vector<AudioType> TakePlayed();

}  // namespace Audio
