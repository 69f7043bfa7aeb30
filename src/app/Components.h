#pragma once

#include "engine/scene/Registry.h"

namespace Boot {

// Every component that the content may name.
const Engine::Registry& Components();

// One for each folder of the game, in src/app/components.
void RegisterBase(Engine::Registry& registry);
void RegisterCore(Engine::Registry& registry);
void RegisterSettings(Engine::Registry& registry);
void RegisterEconomy(Engine::Registry& registry);
void RegisterShell(Engine::Registry& registry);
void RegisterSoldiers(Engine::Registry& registry);
void RegisterDraw(Engine::Registry& registry);
void RegisterWorks(Engine::Registry& registry);
void RegisterEvents(Engine::Registry& registry);
void RegisterPremium(Engine::Registry& registry);
void RegisterShop(Engine::Registry& registry);
void RegisterDaily(Engine::Registry& registry);
void RegisterCampaign(Engine::Registry& registry);
void RegisterRun(Engine::Registry& registry);
void RegisterBattle(Engine::Registry& registry);

}  // namespace Boot
