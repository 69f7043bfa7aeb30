/*
 * Notes when the clip will end and hands it to the audio device; whether it is playing depends on
 * that time alone.
 */
#include "engine/platform/EffectPlayer.h"

#include "engine/base/Service.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Time.h"

namespace Engine {

void EffectPlayer::Play(const AudioClip& clip, float volume) {
    endTime = Time::RealNow() + clip.Length();
    Service<AudioDevice>().PlayEffect(clip, volume);
}

bool EffectPlayer::IsPlaying() const { return Time::RealNow() < endTime; }

}  // namespace Engine
