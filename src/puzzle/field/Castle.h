#pragma once

#include "core/Singleton.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

// The player's end of the field. An enemy that reaches it spends its health on it, and its fall loses the
// run. With the talent for it, it also sends soldiers of its own.
class Castle : public Singleton<Castle> {
public:
    void Bind(Engine::Binder& bind) override;
    void OnContact(Engine::Collider& other) override;

    // For a new run: the level's full health, and no support.
    void Restart();

    int NowHealth() const { return nowHealth; }
    int MaxHealth() const { return maxHealth; }
    // Heals or damages. Only this can end the run.
    void UpdateHealth(int value);
    void SetHealth(int value);
    void Revive() { SetHealth(maxHealth); }
    // Raises the health with its maximum.
    void UpdateMaxHealth(int value);

    // What the talents of these names do.
    void RestoreByLevelUp();
    void RestoreByPass();
    void BeginSupport();

private:
    void OnUpdate() override;
    void RestoreShare(float share);

    Engine::Ref<Engine::Label> healthText;
    Engine::Ref<Engine::Slider> slider;
    int nowHealth = 0;
    int maxHealth = 0;

    bool isSupport = false;
    // The whole seconds until the next support soldier, and the part of a second that has passed.
    float interval = 0;
    float timer = 0;
};
