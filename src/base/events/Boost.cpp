#include "base/events/Boost.h"

#include "core/audio/Audio.h"
#include "core/save/LocalData.h"
#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"
#include "economy/AdsManager.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace Engine;
using GameData::LocalData;

namespace Factory::GameEvent {
namespace {

constexpr float kBoostTime = 1200;

constexpr Color kRunningEntry = Color::Hex(0xC257FC);
constexpr Color kIdleEntry = Color::Hex(0xC6D3FF);
// The ink of every light panel: an idle boost is on offer, and grey would make it look unavailable.
constexpr Color kIdleText = Color::Hex(0x2B2140);
constexpr Color kIdleIcon{0.5f, 0.5f, 0.5f};

}  // namespace

void Boost::Init() {
    item->At<Button>("AdBtn").onClick.Add(
        *this, [this] { Ads::AdsManager::Instance()->ShowRewardedAd([this] { Take(); }); });

    // Counted on the game's time, from the boost's start, so that a boost that ended stays ended and one
    // taken before the clock was put right keeps what it had left.
    const DateTime now = Utils::GameClock::Now();
    const DateTime start = LocalData::GetGlobalDateTime(key, now).AddSeconds(-kBoostTime);
    const double remaining = (Utils::GameClock::Saved(start).AddSeconds(kBoostTime) - now).TotalSeconds();
    if (remaining <= 0) {
        LocalData::DeleteGlobalKey(key);
        return Apply(false);
    }
    Run(static_cast<float>(remaining));
}

void Boost::Take() {
    Audio::Play(Audio::AudioType::UpgradeEffect);
    RunAnew();
}

void Boost::RunAnew() {
    LocalData::SetGlobalDateTime(key, Utils::GameClock::Now().AddSeconds(kBoostTime));
    Run(kBoostTime);
}

void Boost::Run(float seconds) {
    countdown.Start(
        seconds, [this](float left) { item->At<Label>("Countdown").SetText(Utils::FormatMinutesTime(left)); },
        [this] { Apply(false); });
    Apply(true);
}

void Boost::Apply(bool isRunning) {
    setMultiple(isRunning ? multiple : 1);

    item->At("Countdown").SetActive(isRunning);
    item->At("AdBtn").SetActive(!isRunning);
    item->Require<Image>().color = isRunning ? kRunningEntry : kIdleEntry;
    for (const char* text : {"Title", "Describe"})
        item->At<Label>(text).color = isRunning ? kWhite : kIdleText;

    // An idle boost's icon beckons.
    icon->Require<Image>().color = isRunning ? kWhite : kIdleIcon;
    Animator& beckoning = icon->Require<Animator>();
    beckoning.Play("Beckon");
    beckoning.SetEnabled(!isRunning);
}

}  // namespace Factory::GameEvent
