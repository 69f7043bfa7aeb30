#pragma once

#include <string>

#include "engine/scene/Component.h"

// The bar over a base soldier, which shows for a while after each hit.
class HealthBar : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void UpdateHealthBar(float currentHealth, float maxHealth);
    void RemoveHealthBar();

private:
    void OnLateUpdate() override;

    // The name of an interface item, whose first child is the fill.
    std::string bar;
    Engine::Ref<Engine::Node> barPoint;
    float hideBarTime = 10;

    Engine::Ref<Engine::Node> uiBar;
    float tempTime = 0;
};
