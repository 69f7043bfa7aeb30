/*
 * Keeps the castle's health with its bar, and sends out support soldiers on a timer. Enemy
 * contacts and healing go through UpdateHealth, which stores the result with SetHealth, shows an
 * effect and checks for defeat. OnUpdate counts towards a soldier only after BeginSupport, and
 * Restart stops that again.
 */
#include "puzzle/field/Castle.h"

#include "core/audio/Audio.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/world/Collider.h"
#include "puzzle/field/PathWay.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/talents/TalentManager.h"
#include "puzzle/units/BattleEffects.h"
#include "puzzle/units/CharaAttr.h"
#include "puzzle/units/UnitTags.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;
using Zumblo::Talent::TalentType;

namespace {

constexpr float kBarTime = 0.3f;
// Each point of the support talent takes a second off this.
constexpr float kSupportInterval = 11;

float TalentValue(TalentType type) {
    return Zumblo::Talent::TalentManager::Instance()->TalentDictionary[type];
}

}  // namespace

void Castle::Bind(Binder& bind) {
    bind.Field("healthText", healthText);
    bind.Field("slider", slider);
}

void Castle::Restart() {
    isSupport = false;
    timer = 0;
    // Set before SetHealth, which uses it both as the upper limit and as the divisor for the bar.
    maxHealth = Zumblo::Level::LevelManager::Instance()->CastleMaxHealth();
    SetHealth(maxHealth);
}

void Castle::OnContact(Collider& other) {
    if (other.GetNode().tag != Zumblo::UnitTags::kEnemy) return;
    auto& enemy = other.GetNode().Require<Zumblo::Soldier::CharaAttr>();
    // Read before Dead, so that nothing done on death can change what the castle pays.
    const int health = enemy.NowHealth;
    enemy.Dead();
    UpdateHealth(-health);
}

void Castle::UpdateHealth(int value) {
    SetHealth(nowHealth + value);
    if (value > 0) Zumblo::BattleEffects::ShowSkill("SkillHealth", GetNode().Position());
    if (value < 0) Zumblo::BattleEffects::Show("CastleHit", GetNode().Position());
    if (nowHealth <= 0) Zumblo::GameManager::Instance()->GameOver(false, Zumblo::FailType::Enemy);
}

void Castle::SetHealth(int value) {
    // At a maximum of 100, 90 healed by 20 stops at 100, and 10 hit for 30 stops at 0.
    nowHealth = std::clamp(value, 0, maxHealth);
    healthText->SetText(std::to_string(nowHealth));
    // Ends a tween still under way, so that two don't pull at the bar; the new one starts from the
    // value shown.
    Tweens::Kill(*slider);
    Tweens::Value(
        *slider, [this] { return slider->Value(); }, [this](float share) { slider->SetValue(share); },
        static_cast<float>(nowHealth) / maxHealth, kBarTime);
}

void Castle::UpdateMaxHealth(int value) {
    maxHealth += value;
    SetHealth(nowHealth + value);
}

void Castle::RestoreByLevelUp() { RestoreShare(TalentValue(TalentType::RestoreByLevelUp)); }

void Castle::RestoreByPass() { RestoreShare(TalentValue(TalentType::RestoreByPass)); }

void Castle::RestoreShare(float share) {
    // A fallen castle can't be healed by a talent.
    if (nowHealth <= 0) return;
    Audio::Play(Audio::AudioType::Health);
    // Fractions are cut: a share of 0.25 of 50 is 12.5 and heals 12.
    if (share > 0) UpdateHealth(static_cast<int>(share * maxHealth));
}

void Castle::BeginSupport() {
    isSupport = true;
    // A talent value of 3 leaves 8 counts of a second.
    interval = kSupportInterval - TalentValue(TalentType::BattleSupport);
}

void Castle::OnUpdate() {
    if (!isSupport) return;
    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    if (--interval > 0) return;
    Soldier::SoldierManager::Instance()->SpawnSoldier(Zumblo::PathWay::Instance()->SupportPoint());
    // Reads the talent afresh, so a change to it counts from the next soldier on.
    BeginSupport();
}
