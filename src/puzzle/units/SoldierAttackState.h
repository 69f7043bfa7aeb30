#pragma once

#include "engine/scene/Component.h"

// Sits on a soldier's model, and picks one of its attack animations each time it attacks.
class SoldierAttackState : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnEnable() override;

    // Both are among the picks.
    int minRange = 0;
    int maxRange = 0;
};
