#pragma once

#include <string_view>

#include "base/soldiers/DefaultCharacter.h"
#include "base/soldiers/states/StateMachine.h"
#include "engine/base/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Timer.h"

class HealthBar;

namespace Engine {
class Animator;
class PathAgent;
struct Template;
}  // namespace Engine
namespace Factory::Building::ElementMachine {
class ElementMachineController;
}

namespace Factory::Character {

// A soldier of the base. Each time it is taken from the pool it starts plain, looks for a machine to give it
// an element, and then fights until it falls. Its states decide where it goes; it carries that out.
class SoldierController : public DefaultCharacter {
public:
    CharacterStateType CurrentState() const { return currentState; }
    // Also lets a stopped soldier walk again.
    void SetState(CharacterStateType state);
    void SetQueuePoint(const Engine::Node& target);
    void WalkTo(Engine::Vec2 destination, CharacterStateType state);
    bool HasArrived() const;
    void Face(CharacterDirection direction);

    // Takes a model from the named pool and puts it on.
    void InitModel(std::string_view pool, const Engine::Template* source);
    // Becomes a soldier of its machine's element, and goes to battle.
    void ChangeElementModel(const BigDecimal& damage, float criticalHitRate);

    // Swings, if there is an enemy. The hit comes with the animation's event.
    void Attack();
    void AttackEvent() override;
    using DefaultCharacter::Hurt;
    void Hurt(int damage, bool isCriticalHit) override;
    void Dead() override;
    // Ends this life in whatever state, and leaves nothing of it behind.
    void ReturnToPool();

    Engine::Ref<Engine::Node> Model;
    Engine::Ref<Building::ElementMachine::ElementMachineController> ElementMachine;
    Engine::Ref<Engine::PathAgent> AiPath;
    bool IsWalk = false;
    bool IsDead = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void RecycleModel();
    void ShowDamage(int damage);
    void Recoil();

    Engine::Ref<HealthBar> healthBar;
    // The damage number shown, and what hides it.
    Engine::Ref<Engine::Node> damageText;
    Engine::Tween damageMotion;
    Engine::Timer damageHide;
    Engine::Ref<Engine::Animator> anim;
    CharacterState::StateMachine stateMachine;
    CharacterStateType currentState = CharacterStateType::Idle;
    CharacterDirection currentDirection = CharacterDirection::Right;
    int currentHealth = 0;
    BigDecimal curDamage;
    float curCriticalHitRate = 0;
};

}  // namespace Factory::Character
