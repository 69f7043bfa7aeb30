#pragma once

#include "core/amount/BigDecimal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Factory::Enemy {

// Shows the health of the base's enemy and, for a boss, the time that is left to beat it.
class EnemyHealthBar : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void Init(const BigDecimal& health);
    void UpdateHealthBar(const BigDecimal& currentHealth);
    void UpdateCountdown(float countdown, float fillAmount);

private:
    Engine::Ref<Engine::Label> healthText;
    Engine::Ref<Engine::Image> healthSlider;
    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Image> countdownSlider;
    BigDecimal maxHealth;
};

}  // namespace Factory::Enemy
