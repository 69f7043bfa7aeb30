#pragma once

#include "puzzle/enemies/EnemyCharacter.h"
#include "puzzle/enemies/ThrowingObject.h"

namespace Zumblo::Enemy {

// The boss of a level. It walks its round by the portal for ever, attacks in the way of its kind, and pushes
// garbage rows into the board. Its timers run only while it walks.
class Boss : public EnemyCharacter {
public:
    void Bind(Engine::Binder& bind) override;

    void UpdateInfo(EnemyType type, ::Soldier::ElementalForce element) override;
    // Once, after `UpdateInfo`. A health of 0 or less stands for the full one.
    void UpdateHealth(int health);

    void AttackDone() override;
    void Dead() override;
    void ResetModel() override;

private:
    void OnCreate() override;
    Engine::Node& CreateModel() override;
    // Its number stays at its feet, as its head reaches up into the interface.
    void PlaceLabel() override {}
    void SetWalkingPath() override;
    void Moving() override;
    void LevelCheck() override {}

    void Warn();
    void RunAttackTimer();
    void RunGarbageTimer();
    void ReleaseSkill();
    void Throw(ThrowingObjectType type);
    void ShootSword();
    void HitCastle() const;

    // The damage to the castle, and the seconds between aimed attacks.
    int attack = 0;
    float intervalTime = 0;
    float timer = 0;
    // The attack under way is a special one, not the answer to a soldier's touch.
    bool isReleaseSkill = false;
    Engine::Ref<Soldier::SoldierCharacter> attackTarget;
    Engine::Vec2 attackTargetPosition;

    // The seconds from one garbage row to the next, and those that have passed.
    float addLineTime = 0;
    float tempTime = 0;
};

}  // namespace Zumblo::Enemy
