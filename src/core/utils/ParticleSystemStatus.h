#pragma once

#include "engine/scene/Component.h"

// Puts an effect away once the particle system on its node has ended: deactivated, which returns a pooled
// effect to its pool, or destroyed.
class ParticleSystemStatus : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    bool isNeedDestroy = false;

protected:
    void OnStart() override;

private:
    void PutAway();
};
