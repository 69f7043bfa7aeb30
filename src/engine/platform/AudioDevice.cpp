#include "engine/platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/App.h"
#include "engine/base/ContentError.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/Content.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// 23 ms: a click still feels immediate, and a busy processor doesn't starve the device.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

int MixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

int IdleChannel() {
    if (const int idle = Mix_GroupAvailable(kAllChannels); idle >= 0) return idle;
    const int count = Mix_AllocateChannels(kAllChannels);
    Mix_AllocateChannels(count + 1);
    return count;
}

[[noreturn]] void RejectClip(const AudioClip& clip) {
    throw ContentError(fmt::format("content/{}: {}", clip.Path(), Mix_GetError()));
}

}  // namespace

void AudioDevice::Free::operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
void AudioDevice::Free::operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }

AudioDevice::AudioDevice() {
    if (!App::Current().Options().useSoundDevice) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The clips' own rate is kept whatever the device's, so that no resampler restarts at a tune's seam.
    isOpen =
        hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
    if (isOpen) return;
    Log::Info("no sound device, playing in silence ({})", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice() {
    if (!isOpen) return;
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    if (!isOpen) return;
    Effect& effect = effects[&clip];
    // Copies that start together add up to one sound, loud enough to distort.
    if (effect.startFrame == Time::FrameCount()) return;
    effect.startFrame = Time::FrameCount();

    if (!effect.samples) effect.samples.reset(Mix_LoadWAV(Content::FullPath(clip.Path()).c_str()));
    if (!effect.samples) RejectClip(clip);
    const int channel = IdleChannel();
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect.samples.get(), 0);
}

void AudioDevice::PlayMusic(const AudioClip& clip, float volume) {
    if (!isOpen) return;
    music.reset(Mix_LoadMUS(Content::FullPath(clip.Path()).c_str()));
    if (!music) RejectClip(clip);
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music.get(), kForever);
}

void AudioDevice::StopMusic() { music.reset(); }

}  // namespace Engine
