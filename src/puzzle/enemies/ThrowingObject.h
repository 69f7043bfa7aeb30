#pragma once

#include "puzzle/enemies/Projectile.h"

namespace Zumblo::Soldier {
class SoldierCharacter;
}

namespace Zumblo::Enemy {

enum class ThrowingObjectType { FireBall, IceStone, Stone };

// A projectile that follows a soldier, and bursts on the first one it touches or where its own was last seen.
class ThrowingObject : public Projectile {
public:
    // The name of the effect that is the projectile of a type.
    static std::string EffectName(ThrowingObjectType type);

    void Bind(Engine::Binder& bind) override;
    void OnContact(Engine::Collider& other) override;

    Engine::Ref<Soldier::SoldierCharacter> target;
    Engine::Vec2 targetPosition;

private:
    void OnUpdate() override;
    void Burst();

    ThrowingObjectType type = ThrowingObjectType::FireBall;
};

}  // namespace Zumblo::Enemy
