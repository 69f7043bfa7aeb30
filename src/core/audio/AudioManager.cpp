/*
 * Plays effects and background music as far as the settings allow. The free function Play hands a
 * kind to the manager, which finds its entry in the table and gives clip and volume to a player
 * that is not sounding. The table is loaded in OnLoaded, which must have run before the first
 * effect. Music goes through one player whose clip is changed.
 */
#include "core/audio/AudioManager.h"

#include <utility>

#include "core/audio/AudioData.h"
#include "engine/App.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/EffectPlayer.h"
#include "engine/platform/MusicPlayer.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "ui/settings/SettingsData.h"

namespace Audio {

using namespace Engine;

namespace {

struct Played {
    std::vector<AudioType> types;
};

}  // namespace

void Play(AudioType type) {
    if (const auto manager = AudioManager::Instance()) manager->PlayAudio(type);
}

std::vector<AudioType> TakePlayed() { return std::exchange(Service<Played>().types, {}); }

void AudioManager::Bind(Binder& bind) {
    bind.Field("audioData", audioDataPath);
    bind.Field("audioSound", audioSound);
    bind.Field("background", background);
    bind.Field("mainBackClip", mainBackClip);
    bind.Field("zumbloBackClip", zumbloBackClip);
}

void AudioManager::OnLoaded() { audioData = &LoadTable<AudioData>(audioDataPath); }

void AudioManager::PlayAudio(AudioType type) {
    if (!Setting::CurrentSettings().sound) return;
    const AudioItemData& entry = audioData->Find(type);
    IdlePlayer().Play(*entry.audio, entry.volume);
    // Reached only with sound switched on, so a muted effect is not listed either.
    if (!App::Current().Options().useSoundDevice) Service<Played>().types.push_back(type);
}

EffectPlayer& AudioManager::IdlePlayer() {
    for (const auto& player : players) {
        // Players are reused and never removed: with three still sounding, a fourth is added.
        if (!player->IsPlaying()) return *player;
    }
    return *players.emplace_back(audioSound->Add<EffectPlayer>());
}

void AudioManager::SetBackground(GameData::SceneType scene) {
    // GetBackground leaves a playing player alone, so without this stop it would not start the new
    // clip.
    StopBackground();
    background->clip = scene == GameData::SceneType::Zumblo ? zumbloBackClip : mainBackClip;
    GetBackground();
}

void AudioManager::GetBackground() {
    if (!Setting::CurrentSettings().music) return StopBackground();
    if (!background->IsPlaying()) background->Play();
}

void AudioManager::StopBackground() { background->Stop(); }

}  // namespace Audio
