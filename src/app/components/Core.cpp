/*
 * Puts the resource, loading, audio and small utility component types into the registry. Types
 * that share a call are simply listed together as the template arguments of one Add.
 */
#include "app/Components.h"
#include "core/ResourceManager.h"
#include "core/audio/AudioManager.h"
#include "core/flow/GlobalManager.h"
#include "core/flow/LoadingManager.h"
#include "core/utils/ButtonExtension.h"
#include "core/utils/MoveBg.h"
#include "core/utils/ParticleSystemStatus.h"

void Boot::RegisterCore(Engine::Registry& registry) {
    registry.Add<Manager::GlobalManager, Manager::LoadingManager, Manager::ResourceManager>();
    registry.Add<Audio::AudioManager>();
    registry.Add<ButtonExtension, MoveBg>();
    registry.Add<ParticleSystemStatus>();
}
