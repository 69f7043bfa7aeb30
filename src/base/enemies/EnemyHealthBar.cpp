/*
 * Turns health and countdown figures into label text and bar fill, with Init setting the maximum
 * that UpdateHealthBar divides by, so Init has to come first.
 */
#include "base/enemies/EnemyHealthBar.h"

#include "core/amount/CoinUnit.h"
#include "core/utils/TimeUtils.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Factory::Enemy {

void EnemyHealthBar::Bind(Engine::Binder& bind) {
    bind.Field("healthText", healthText);
    bind.Field("healthSlider", healthSlider);
    // UpdateCountdown uses both of these unconditionally, so call it only on a bar that has them.
    bind.Optional("countdownText", countdownText);
    bind.Optional("countdownSlider", countdownSlider);
}

void EnemyHealthBar::Init(const BigDecimal& health) {
    maxHealth = health;
    UpdateHealthBar(health);
}

void EnemyHealthBar::UpdateHealthBar(const BigDecimal& currentHealth) {
    // Health of 50 out of 200 fills a quarter of the bar.
    healthSlider->fillAmount =
        static_cast<float>(static_cast<double>(currentHealth) / static_cast<double>(maxHealth));
    // Zero or less reads "0", so an overkill shows no negative number.
    healthText->SetText(currentHealth > 0 ? Utils::CoinUnit(currentHealth, false) : "0");
}

void EnemyHealthBar::UpdateCountdown(float countdown, float fillAmount) {
    countdownText->SetText(Utils::FormatMinutesTime(countdown));
    countdownSlider->fillAmount = fillAmount;
}

}  // namespace Factory::Enemy
