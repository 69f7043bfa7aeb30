/*
 * Shows a bar over its owner after a change of health, keeps it at barPoint, and takes it away
 * after hideBarTime without another change.
 */
#include "base/soldiers/HealthBar.h"

#include "base/soldiers/Spawning.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"

using namespace Engine;

void HealthBar::Bind(Binder& bind) {
    bind.Field("bar", bar);
    bind.Field("barPoint", barPoint);
    bind.Field("hideBarTime", hideBarTime);
}

void HealthBar::UpdateHealthBar(float currentHealth, float maxHealth) {
    // Every change restarts the wait, so a bar under steady hits stays up.
    tempTime = 0;
    // No health left means no bar, even if one was never spawned. Past this line, 30 of 120 fills
    // a quarter.
    if (currentHealth <= 0) return RemoveHealthBar();
    if (!uiBar) uiBar = Factory::SpawnWorldItem(bar, barPoint->Position());
    uiBar->Child(0).Require<Image>().fillAmount = currentHealth / maxHealth;
}

void HealthBar::RemoveHealthBar() {
    // Switched off rather than destroyed, and then let go, so the next change asks for a bar anew.
    if (uiBar) uiBar->SetActive(false);
    uiBar = nullptr;
}

void HealthBar::OnLateUpdate() {
    if (!uiBar) return;
    // Runs late in the frame, so the bar follows the point after the frame's ordinary updates have
    // moved it.
    uiBar->SetPosition(barPoint->Position());
    tempTime += Time::Delta();
    if (tempTime >= hideBarTime) RemoveHealthBar();
}
