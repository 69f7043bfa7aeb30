#include "app/Components.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/talents/TalentManager.h"

void Boot::RegisterCampaign(Engine::Registry& registry) {
    registry.Add<Map::MapManager>();
    registry.Add<Zumblo::Talent::TalentManager>();
}
