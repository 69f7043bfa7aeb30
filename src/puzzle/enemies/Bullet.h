#pragma once

#include "puzzle/enemies/Projectile.h"

namespace Zumblo::Enemy {

// A projectile that flies straight to a point, through every soldier on its way.
class Bullet : public Projectile {
public:
    Engine::Vec2 target;

private:
    // The origin stands for no target.
    void OnUpdate() override {
        if (target == Engine::Vec2{} || FlyTowards(target)) GetNode().SetActive(false);
    }
};

}  // namespace Zumblo::Enemy
