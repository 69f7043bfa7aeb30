#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/audio/Audio.h"
#include "core/save/SceneType.h"

namespace Engine {
class AudioClip;
class EffectPlayer;
class MusicPlayer;
}  // namespace Engine

namespace Audio {

struct AudioData;

// Plays sound effects by kind, and the music of the main screen or of a run.
class AudioManager : public Singleton<AudioManager> {
public:
    void Bind(Engine::Binder& bind) override;

    void PlayAudio(AudioType type);

    // Switches to that scene's tune, from its beginning.
    void SetBackground(GameData::SceneType scene);
    // Starts or stops the current tune, as the music switch says.
    void GetBackground();
    void StopBackground();

private:
    void OnLoaded() override;
    Engine::EffectPlayer& IdlePlayer();

    std::string audioDataPath;
    const AudioData* audioData = nullptr;
    // Carries the effect players, as many as ever sounded together.
    Engine::Ref<Engine::Node> audioSound;
    std::vector<Engine::Ref<Engine::EffectPlayer>> players;
    Engine::Ref<Engine::MusicPlayer> background;
    const Engine::AudioClip* mainBackClip = nullptr;
    const Engine::AudioClip* zumbloBackClip = nullptr;
};

}  // namespace Audio
