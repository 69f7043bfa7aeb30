/*
 * Runs one enemy from Init to Recycle: it takes a pooled model, attacks on a timer, loses health
 * through Hurt and, as a boss, counts down the time left. Blows, results and the request for the
 * next enemy go through EnemyManager, whose view supplies the health bar. A fatal hit goes through
 * Dead and a lapsed countdown straight to DestroyEnemy, which fades it out and recycles it; a
 * change of map recycles it at once. isDead is set on each of these ways and stops updates and
 * further hits.
 */
#include "base/enemies/EnemyController.h"

#include "base/enemies/EnemyHealthBar.h"
#include "base/enemies/EnemyManager.h"
#include "base/map/FactoryManager.h"
#include "base/soldiers/Spawning.h"
#include "core/BaseAction.h"
#include "core/Config.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/amount/CoinUnit.h"
#include "engine/base/Enum.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "soldiers/SoldierManager.h"
#include "ui/widgets/DamageText.h"

using namespace Engine;
using Manager::ResourceManager;

namespace Factory::Enemy {
namespace {

struct Stature {
    float modelScale;
    float barHeight;
    float damageHeight;
};
// For both statures the damage text starts 1.25 above the bar.
constexpr Stature kNormalStature{4, 5, 6.25f};
constexpr Stature kBossStature{6.5f, 7.5f, 8.75f};

constexpr float kEntranceSpeed = 10;
constexpr float kDeathSpeed = 2;
constexpr float kFadeTime = 0.4f;

constexpr int kCriticalMultiple = 2;
constexpr float kCriticalTextScale = 1.5f;
constexpr float kTextRise = 200;
constexpr float kTextRiseTime = 0.3f;
constexpr float kTextRestTime = 0.4f;

constexpr Color kHurtTint{0.75f, 0, 0};
constexpr float kHurtShift = -0.5f;
constexpr float kHurtSwell = 1.075f;
constexpr float kHurtTime = 0.2f;

}  // namespace

void EnemyController::Init(EnemyType type, const BigDecimal& health, bool boss) {
    enemyType = type;
    currentHealth = health;
    isBoss = boss;
    isDead = isAttack = false;
    // With no delay left, the first update already tries to attack.
    attackDelay = tempTime = 0;
    // Reads enemyType and isBoss, so they are set above. It also sets anim and places BarPoint,
    // which the lines below use.
    TakeModel();
    SwitchAnimation(CharacterAnimType::Idle, kEntranceSpeed);
    // The first idle plays at speed 10 as an entrance, and its completion brings the speed back to
    // 1.
    anim->WhenCompleted(*this, [this] { anim->speed = 1; });
    BaseAction::OnGotoNextMap.Add(*this, [this] { Recycle(); });

    healthBar = EnemyManager::Instance()->View().ShowEnemy(GetNode().At("BarPoint").Position(), health, boss);
    bossBattleCountdown = Config::bossBattleTime;
    // Needs both the bar and the countdown set above.
    if (isBoss) ShowCountdown();
}

// Init subscribes anew for each life, so a pooled enemy must leave the event when disabled, or a
// change of map would recycle it again.
void EnemyController::OnDisable() { BaseAction::OnGotoNextMap.Remove(*this); }

void EnemyController::TakeModel() {
    const Stature& stature = isBoss ? kBossStature : kNormalStature;
    const std::string name = EnumName(enemyType);
    model = ObjectPool::Instance().Spawn("Enemy" + name, ResourceManager::GetEnemyModel(name), {}, GetNode());
    model->SetScale(stature.modelScale);
    GetNode().At("BarPoint").SetLocalPosition({0, stature.barHeight});
    GetNode().At("DamagePoint").SetLocalPosition({0, stature.damageHeight});
    // The last life may have ended in a fade to 0.
    GetNode().Require<CanvasGroup>().alpha = 1;

    // The other battle may have left the model frozen or tinted.
    anim = model->At<Animator>("Model");
    anim->SetEnabled(true);
    modelMesh = model->At<Rig>("Model/Body");
    modelMesh->color = kWhite;
    model->At<SpriteRenderer>("Shadow").sprite =
        ::Soldier::SoldierManager::Instance()->GetElementShadowImage(::Soldier::ElementalForce::Normal);
}

void EnemyController::SwitchAnimation(CharacterAnimType type, float speed) {
    anim->Play(EnumName(type));
    anim->speed = speed;
}

void EnemyController::OnUpdate() {
    if (isDead) return;
    attackDelay -= Time::Delta();
    if (attackDelay <= 0) {
        // Reset before the attack, so the delay runs from its start. If EnemyIsAttack refuses, the
        // next try comes a full delay later.
        attackDelay = Config::enemyAttackDelay;
        Attack();
    }
    if (isBoss) CountDown();
}

void EnemyController::Attack() {
    if (!EnemyManager::Instance()->EnemyIsAttack()) return;
    isAttack = true;
    SwitchAnimation(CharacterAnimType::Attack, 1);
    // The blow lands at this event within the clip, and an enemy killed since the clip began must
    // not strike.
    anim->WhenEvent(*this, "OnDamaging", [this] {
        if (isDead) return;
        isBoss ? EnemyManager::Instance()->BossEnemyAttack() : EnemyManager::Instance()->NormalEnemyAttack();
    });
    // An enemy that died during its attack must not fall back from the death animation to idle.
    anim->WhenCompleted(*this, [this] {
        isAttack = false;
        if (!isDead) SwitchAnimation(CharacterAnimType::Idle, 1);
    });
}

void EnemyController::CountDown() {
    tempTime += Time::RealDelta();
    // Real time is gathered until a second is full; the tolerance lets a sum just short of 1 pass.
    if (tempTime + Time::kTolerance < 1) return;
    tempTime = 0;
    --bossBattleCountdown;
    ShowCountdown();
    if (bossBattleCountdown > 0) return;
    // Sets isDead, so no later update can report the same failure again.
    DestroyEnemy();
    EnemyManager::Instance()->BattleBossFail();
}

void EnemyController::ShowCountdown() {
    healthBar->UpdateCountdown(bossBattleCountdown, bossBattleCountdown / Config::bossBattleTime);
    EnemyManager::Instance()->View().RefreshTabBossInfo(bossBattleCountdown);
}

void EnemyController::Hurt(BigDecimal damage, bool isCriticalHit) {
    if (isDead) return;
    if (isCriticalHit) damage *= kCriticalMultiple;
    ShowDamage(damage, isCriticalHit);
    // Damage equal to the health is fatal too: a critical hit of 15 counts as 30 and kills an
    // enemy with 30 left. Health stops at zero rather than going below it.
    const bool isFatal = currentHealth <= damage;
    currentHealth = isFatal ? BigDecimal::ZERO : currentHealth - damage;
    healthBar->UpdateHealthBar(currentHealth);
    if (isBoss) EnemyManager::Instance()->View().RefreshTabBossHealth(currentHealth);
    if (isFatal) {
        Dead();
    } else if (!isAttack) {
        PlayHurt();
    }
}

void EnemyController::ShowDamage(const BigDecimal& damage, bool isCriticalHit) {
    // Up to 1 unit each way, so that the numbers of quick hits seldom cover one another.
    const Vec2 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    Node& text = SpawnWorldItem(isCriticalHit ? "EnemyCriticalHitDamageText" : "EnemyNormalDamageText",
                                GetNode().At("DamagePoint").Position() + scatter);
    text.Require<Ui::DamageText>().ChangeDamageText(Utils::CoinUnit(damage, false));
    KeepClear(text);
    if (isCriticalHit) {
        text.SetScale(kCriticalTextScale);
        Tweens::PunchScale(text, {kCriticalTextScale, kCriticalTextScale}, kTextRiseTime);
    }
    // The text rises by 200 from where it spawned, rests for 0.4 seconds of real time and is then
    // switched off.
    Tweens::LocalMoveY(text, kTextRise, kTextRiseTime).Relative().OnComplete([&text] {
        Schedule(text, kTextRestTime, TimeKind::Real, [&text] { text.SetActive(false); });
    });
}

void EnemyController::PlayHurt() {
    // Built at the first hit and replayed for later ones, hence paused and kept alive. Two Yoyo
    // loops go there and back, so tint, place and scale end where they began.
    if (!hurtAnim) {
        Node& node = GetNode();
        const auto thereAndBack = [](const Tween& part) { return part.Loops(2, LoopType::Yoyo); };
        hurtAnim = Tweens::Sequence(*this).Paused().KeepAlive();
        hurtAnim.Append(thereAndBack(Tweens::Value(*this, modelMesh->color, kHurtTint, kHurtTime)))
            .Join(thereAndBack(Tweens::LocalMoveX(node, kHurtShift, kHurtTime).Relative()))
            .Join(thereAndBack(Tweens::Scale(node, node.Scale() * kHurtSwell, kHurtTime)));
    }
    // A hit during the motion starts it over.
    hurtAnim.Restart();
}

void EnemyController::Dead() {
    // Set before the manager is called, so that a hit arriving meanwhile is ignored.
    isDead = true;
    SwitchAnimation(CharacterAnimType::Dead, kDeathSpeed);
    anim->WhenCompleted(*this, [this] { DestroyEnemy(); });
    EnemyManager& manager = *EnemyManager::Instance();
    isBoss ? manager.BattleBossVictory() : manager.KillEnemy();
    // The next enemy is requested once the result is reported, while this one still plays its
    // death.
    manager.CreateEnemy();
}

void EnemyController::DestroyEnemy() {
    // The countdown comes here without passing through Dead, so the flag is set here as well.
    isDead = true;
    Tweens::Fade(GetNode().Require<CanvasGroup>(), 0, kFadeTime).OnComplete([this] { Recycle(); });
}

void EnemyController::Recycle() {
    isDead = true;
    GetNode().StartNewLife();
    // A hit may have left the tint halfway, and the model goes back to a shared pool.
    modelMesh->color = kWhite;
    // Model and enemy are pooled apart, so the model is handed back on its own before this node is
    // switched off.
    ObjectPool::Instance().UnSpawn(*model, FactoryManager::Instance()->ResourceParent);
    GetNode().SetActive(false);
}

}  // namespace Factory::Enemy
