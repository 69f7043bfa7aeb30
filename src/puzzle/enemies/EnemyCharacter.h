#pragma once

#include "core/types/CharacterAnimType.h"
#include "core/types/EnemyType.h"
#include "puzzle/units/CharaAttr.h"

namespace Engine {
class Animator;
}

namespace Zumblo::Enemy {

// An enemy of a wave, on its way from the portal to the castle. Its attack is only for show: the soldier that
// meets it works the fight out.
class EnemyCharacter : public Soldier::CharaAttr {
public:
    // Puts the unit at the start of its path, with the current wave's health and speed.
    virtual void UpdateInfo(EnemyType type, ::Soldier::ElementalForce element);
    void UpdateSpeed();

    void Attack() override;
    void AttackDone() override;
    void Dead() override;
    // Of two freezes that overlap, the first to run out ends both. An attack ends one too.
    void Freeze(float time) override;
    void Confinement(float /*time*/) override {}
    void ResetModel() override;

    ::Soldier::ElementalForce ElementalForce = ::Soldier::ElementalForce::Normal;

protected:
    virtual Engine::Node& CreateModel();
    virtual void PlaceLabel();
    virtual void SetWalkingPath();
    virtual void Moving();
    // Reports the death to the level.
    virtual void LevelCheck();

    EnemyType enemyType = EnemyType::Slime;
    float size = 1;
    bool isAttack = false;

private:
    void OnUpdate() override;
    void SwitchState(CharacterAnimType animation, float timeScale, Engine::Callback onComplete = {});
    void SetFrozen(bool isFrozen);

    Engine::Ref<Engine::Animator> anim;
};

}  // namespace Zumblo::Enemy
