/*
 * Gathers the engine's components and those of each game folder into one registry that all callers
 * share.
 */
#include "app/Components.h"

namespace Boot {

const Engine::Registry& Components() {
    // Filled on the first call only; being static, it outlives the pointer that GameOptions hands
    // out.
    static const Engine::Registry registry = [] {
        Engine::Registry all;
        Engine::RegisterEngineComponents(all);
        RegisterCore(all);
        RegisterSettings(all);
        RegisterEconomy(all);
        RegisterShell(all);
        RegisterSoldiers(all);
        RegisterDraw(all);
        RegisterEvents(all);
        RegisterPremium(all);
        RegisterShop(all);
        RegisterDaily(all);
        RegisterCampaign(all);
        RegisterRun(all);
        RegisterBattle(all);
        RegisterBase(all);
        RegisterWorks(all);
        return all;
    }();
    return registry;
}

}  // namespace Boot
