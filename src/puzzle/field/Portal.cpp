/*
 * Takes the portal through one run. Restart shuts it and schedules Open, which turns on the
 * collider, the health and the particles. Hurt only starts a pulse of the label, and TakeHit
 * applies the damage when that pulse completes and wins the run at zero health.
 */
#include "puzzle/field/Portal.h"

#include "core/audio/Audio.h"
#include "core/save/LocalData.h"
#include "engine/motion/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/world/Collider.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/units/BattleEffects.h"

using namespace Engine;
using Zumblo::Level::LevelManager;

namespace {

constexpr float kOpenDelay = 1;
constexpr int kTutorialHealth = 500;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.1f;

}  // namespace

void Portal::Bind(Binder& bind) {
    bind.Field("hpText", hpText);
    bind.Field("particle", particle);
}

void Portal::Restart() {
    // The old run's hits have to go before the new opening is scheduled, or a late one could
    // strike the fresh portal.
    EndLife();
    GetNode().Require<Collider>().SetEnabled(false);
    hpText->SetText("");
    hpText->GetNode().SetScale(1);
    After(kOpenDelay, [this] { Open(); });
}

void Portal::Open() {
    GetNode().Require<Collider>().SetEnabled(true);
    // Until the guide is completed the portal has a fixed 500 health, whatever the level says.
    SetHealth(GameData::LocalData::IsCompletedGuide() ? LevelManager::Instance()->PortalMaxHealth()
                                                      : kTutorialHealth);
    IsShowPortal(true);
}

void Portal::SetHealth(int value) {
    nowHealth = value;
    hpText->SetText(std::to_string(nowHealth));
}

// The two Yoyo loops take the label from 1 to 1.3 and back. NowHealth still gives the old value
// until they are done.
void Portal::Hurt(int value) {
    // Every pulse starts from 1, or pulses that overlap would leave the label enlarged.
    Tweens::Value(
        *this, [] { return 1.0f; }, [this](float scale) { hpText->GetNode().SetScale(scale); }, kPulseScale,
        kPulseTime)
        .Loops(2, LoopType::Yoyo)
        .OnComplete([this, value] { TakeHit(value); });
    Zumblo::BattleEffects::Show("PortalHit", GetNode().Position());
}

void Portal::TakeHit(int value) {
    // Several pulses can be under way when the portal falls. The hits that land afterwards stop
    // here, so Win is called once.
    if (nowHealth <= 0) return;
    Audio::Play(Audio::AudioType::Portal);
    // With 30 health left, a hit of 50 leaves 0 and not -20.
    SetHealth(std::max(nowHealth - value, 0));
    if (nowHealth > 0) return;
    // Clears the "0" that SetHealth has just written.
    hpText->SetText("");
    IsShowPortal(false);
    LevelManager::Instance()->Win();
    Zumblo::BattleEffects::Show("EnemyBaseBoom", GetNode().Position());
}

void Portal::IsShowPortal(bool isShow) { isShow ? particle->Play() : particle->Stop(); }
