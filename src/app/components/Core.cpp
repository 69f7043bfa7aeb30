#include "app/Components.h"
#include "core/ResourceManager.h"
#include "core/audio/AudioManager.h"
#include "core/flow/GlobalManager.h"

void Boot::RegisterCore(Engine::Registry& registry) {
    registry.Add<Manager::GlobalManager, Manager::ResourceManager>();
    registry.Add<Audio::AudioManager>();
}
