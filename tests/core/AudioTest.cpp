/*
 * Plays effects and tunes through a small scene made of an AudioManager, a node for effects and a
 * node with a MusicPlayer. The tests drive it with Play and SetBackground, then look at the
 * components on those nodes, at the types that TakePlayed hands out, or at what was logged. Where
 * the sound device matters, the environment is set first and the engine is relaunched to take it
 * up, and TearDown clears the variables again.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "core/audio/AudioData.h"
#include "core/audio/AudioManager.h"
#include "engine/base/ContentError.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/Content.h"
#include "engine/platform/EffectPlayer.h"
#include "engine/platform/MusicPlayer.h"
#include "engine/platform/Time.h"
#include "engine/records/Table.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Audio;
using GameData::SceneType;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
protected:
    Node& MakeManager() {
        return Make(R"(<Node>
            <AudioManager audioData="GameData/AudioData" audioSound="Effects" background="Music"
                          mainBackClip="music/Main" zumbloBackClip="music/Run"/>
            <Node name="Effects"/>
            <Node name="Music"><MusicPlayer/></Node>
        </Node>)");
    }

    // The variable and the option have to be in place before Relaunch, since the engine started by
    // it is the one that should see them.
    void RelaunchWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        options.useSoundDevice = true;
        Relaunch();
    }

    // Environment variables belong to the process, so a driver left set here would carry over into
    // the tests that run after this one.
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("ALSA_CONFIG_PATH");
    }
};

TEST_F(AudioTest, PlayersGrowToTheMostEffectsAtOnceAndComeFreeInRealTime) {
    Node& effects = MakeManager().At("Effects");
    const auto playersAfter = [&](int count) {
        for (int i = 0; i < count; ++i) Play(AudioType::Tip);
        int players = 0;
        // Counts the player components whether or not they are sounding, so the result is the size
        // of the pool and not the number of effects in the air.
        for (const auto& component : effects.Components())
            players += !!dynamic_cast<EffectPlayer*>(&*component);
        return players;
    };
    const double length = AudioClip::Get("effects/Tip").Length();
    // Game time stands still from here on. Players that come free all the same must be measuring
    // real time.
    Time::SetScale(0);

    // Three plays at once need three players. After the full length those are free again, so five
    // plays add just two. 0.05 seconds before the five end none is free, and one more play brings
    // the count to 6.
    EXPECT_EQ(playersAfter(3), 3);
    Wait(length + 0.05);
    EXPECT_EQ(playersAfter(5), 5);
    Wait(length - 0.05);
    EXPECT_EQ(playersAfter(1), 6);
}

TEST_F(AudioTest, StartedEffectsAreReportedOnceAndOnlyWithAManager) {
    // Played before there is a manager, so it must be missing from the list below.
    Play(AudioType::Warning);
    MakeManager();
    Play(AudioType::Rotate);
    Play(AudioType::Click);
    EXPECT_THAT(TakePlayed(), testing::ElementsAre(AudioType::Rotate, AudioType::Click));
    // The first TakePlayed emptied the list, which is why a second one finds nothing.
    EXPECT_THAT(TakePlayed(), testing::IsEmpty());
}

TEST_F(AudioTest, TheMusicFollowsTheSceneAndEndsWithIt) {
    Node& node = MakeManager();
    const MusicPlayer& music = node.At<MusicPlayer>("Music");
    AudioManager& manager = *AudioManager::Instance();
    manager.GetBackground();
    EXPECT_FALSE(music.IsPlaying()) << "no tune is chosen yet";

    manager.SetBackground(SceneType::Main);
    EXPECT_EQ(music.clip, &AudioClip::Get("music/Main"));
    // Stopping keeps the choice of tune: GetBackground afterwards starts the one for Zumblo again,
    // music/Run, without being told the scene.
    manager.SetBackground(SceneType::Zumblo);
    manager.StopBackground();
    EXPECT_FALSE(music.IsPlaying());
    manager.GetBackground();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip, &AudioClip::Get("music/Run"));

    node.SetActive(false);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, EveryKindHasASoundOfItsOwnAndAllDecode) {
    // SDL's dummy driver accepts sound without any hardware, so the plays go through a device on a
    // silent machine too.
    RelaunchWithDriver("dummy");
    MakeManager();
    std::set<std::string> files;
    for (const AudioType type : EnumValues<AudioType>()) {
        // The set holds the bytes of the files, not their paths. Two kinds with copies of one
        // sound would count once and leave the set smaller than the enum.
        files.insert(Content::Read(LoadTable<AudioData>("GameData/AudioData").Find(type).audio->Path()));
        Play(type);
    }
    EXPECT_EQ(std::ssize(files), kEnumCount<AudioType>);
    for (const SceneType scene : EnumValues<SceneType>()) AudioManager::Instance()->SetBackground(scene);
    // A tune heard over and over must not be short.
    for (const char* tune : {"music/Main", "music/Run"}) EXPECT_GE(AudioClip::Get(tune).Length(), 45) << tune;
}

TEST_F(AudioTest, WithoutADeviceTheGameSaysSoOnceAndPlaysOn) {
    // No SDL driver has this name, so opening the device fails.
    RelaunchWithDriver("absent");
    int lines = 0;
    // Listening starts after the relaunch, so the one line counted comes from building the
    // manager, the click or the tune.
    const Log::Listener listener([&](auto, std::string_view) { ++lines; });
    Node& node = MakeManager();
    Play(AudioType::Click);
    AudioManager::Instance()->SetBackground(SceneType::Main);
    // The player counts as playing even in silence, so code that asks it behaves as it does with a
    // device.
    EXPECT_TRUE(node.At<MusicPlayer>("Music").IsPlaying());
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioTest, TheSoundLibrarysComplaintsStayOffTheTerminal) {
    // A sound library that can't make sense of its settings says so at every step of its search.
    folder.Write("asound.conf", "pcm.!default { type unheard }\n");
    // ALSA reads its configuration from the file named here, and the type in it does not exist.
    setenv("ALSA_CONFIG_PATH", (folder.Path() + "/asound.conf").c_str(), 1);
    RelaunchWithDriver("alsa");
    testing::internal::CaptureStderr();
    MakeManager();
    Play(AudioType::Click);
    const std::string terminal = testing::internal::GetCapturedStderr();
    // The pattern must match the whole capture and allows no line break inside the brackets. A
    // single extra line from the library therefore fails the test.
    EXPECT_THAT(terminal, testing::MatchesRegex("no sound device, playing in silence \\([^\n]*\\)\n"));
}

TEST_F(AudioTest, MissingAndDamagedSoundsAreContentErrors) {
    // Read before the relaunch, because afterwards content comes from the temporary folder, which
    // holds nothing but the half file.
    const std::string tune = Content::Read("audio/music/Main.ogg");
    folder.Write("content/audio/Cut.ogg", tune.substr(0, tune.size() / 2));
    options.contentFolder = folder.Path() + "/content";
    Relaunch();

    EXPECT_THAT([] { AudioClip::Get("Nothing"); }, ThrowsMessage<ContentError>(HasSubstr("Nothing")));
    EXPECT_THAT([] { AudioClip::Get("Cut").Length(); }, ThrowsMessage<ContentError>(HasSubstr("Cut.ogg")));
    EXPECT_THAT([] { AudioData{}.Find(AudioType::Sword); }, ThrowsMessage<ContentError>(HasSubstr("Sword")));
}

}  // namespace
