#pragma once

#include "base/soldiers/DefaultCharacter.h"
#include "core/types/CharacterAnimType.h"
#include "core/types/EnemyType.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Animator;
class Rig;
}  // namespace Engine

namespace Factory::Enemy {

class EnemyHealthBar;

// The enemy that stands in the base and hits all soldiers around it. It is pooled, and so is its model, which
// the puzzle's battle uses too. A boss also counts down the time that the player has to beat it.
class EnemyController : public Character::DefaultCharacter {
public:
    void Init(EnemyType type, const BigDecimal& health, bool boss);
    using DefaultCharacter::Hurt;
    void Hurt(BigDecimal damage, bool isCriticalHit) override;
    void Dead() override;
    // Fades it out, without a reward.
    void DestroyEnemy();

    EnemyType Type() const { return enemyType; }
    bool IsBoss() const { return isBoss; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void TakeModel();
    void SwitchAnimation(CharacterAnimType type, float speed);
    void Attack();
    void CountDown();
    void ShowCountdown();
    void ShowDamage(const BigDecimal& damage, bool isCriticalHit);
    void PlayHurt();
    void Recycle();

    EnemyType enemyType{};
    Engine::Ref<Engine::Node> model;
    Engine::Ref<Engine::Rig> modelMesh;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<EnemyHealthBar> healthBar;
    BigDecimal currentHealth;
    bool isBoss = false;
    bool isDead = true;
    bool isAttack = false;
    float attackDelay = 0;
    float bossBattleCountdown = 0;
    // Real time since the countdown last dropped.
    float tempTime = 0;
    Engine::Tween hurtAnim;
};

}  // namespace Factory::Enemy
