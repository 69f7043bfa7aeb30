/*
 * Listens for the end of the node's particle system, then hides or destroys the node as the bound
 * flag says.
 */
#include "core/utils/ParticleSystemStatus.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"

using namespace Engine;

void ParticleSystemStatus::Bind(Binder& bind) { bind.Field("isNeedDestroy", isNeedDestroy); }

void ParticleSystemStatus::OnStart() {
    GetNode().Require<ParticleSystem>().onStopped.Add(*this, [this] { PutAway(); });
}

void ParticleSystemStatus::PutAway() {
    Node& effect = GetNode();
    // The stop may be reported after the node was destroyed.
    if (effect.IsDestroyed()) return;
    if (isNeedDestroy) {
        effect.Destroy();
    } else {
        effect.SetActive(false);
    }
}
