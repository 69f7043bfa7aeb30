/*
 * Starts and stops a tune on the shared audio device and remembers whether this player started
 * one.
 */
#include "engine/platform/MusicPlayer.h"

#include "engine/base/Service.h"
#include "engine/platform/AudioDevice.h"
#include "engine/scene/Binder.h"

namespace Engine {

void MusicPlayer::Bind(Binder& bind) { bind.Field("volume", volume); }

void MusicPlayer::Play() {
    if (!clip) return;
    Service<AudioDevice>().PlayMusic(*clip, volume);
    isPlaying = true;
}

void MusicPlayer::Stop() {
    // Leaves the device alone if this player started nothing, as when it is disabled unused.
    if (!isPlaying) return;
    Service<AudioDevice>().StopMusic();
    isPlaying = false;
}

}  // namespace Engine
