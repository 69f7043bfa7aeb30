#include "engine/platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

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

// A sound library writes its own complaints straight to standard error while it looks for a device, a line
// for each step of its search. What the player needs to know is said once, by the log, from what SDL reports.
class QuietStandardError {
public:
    QuietStandardError() : kept(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        std::fflush(stderr);
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
        if (nothing >= 0) close(nothing);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (kept < 0) return;
        std::fflush(stderr);
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    int kept;
};

// Answers why there is no sound, or nothing once the device is open.
std::optional<std::string> OpenDevice() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    // The clips' own rate is kept whatever the device's, so that no resampler restarts at a tune's seam.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0)
        return std::nullopt;
    std::string failure = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
}

}  // namespace

void AudioDevice::Free::operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
void AudioDevice::Free::operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }

AudioDevice::AudioDevice() {
    if (!App::Current().Options().useSoundDevice) return;
    const std::optional<std::string> failure = OpenDevice();
    isOpen = !failure;
    if (failure) Log::Info("no sound device, playing in silence ({})", *failure);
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
