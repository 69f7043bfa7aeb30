#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class ParticleSystem;
}  // namespace Engine

// The enemies' end of the field. A soldier that reaches it spends its health on it, and its fall wins the
// run.
class Portal : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // For a new run: drops the hits under way, and opens with full health a second later.
    void Restart();

    int NowHealth() const { return nowHealth; }
    void SetHealth(int value);
    // The hit counts once the label has pulsed.
    void Hurt(int value);
    void IsShowPortal(bool isShow);

private:
    void Open();
    void TakeHit(int value);

    Engine::Ref<Engine::Label> hpText;
    Engine::Ref<Engine::ParticleSystem> particle;
    int nowHealth = 0;
};
