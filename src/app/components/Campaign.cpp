/*
 * Hands the component types of the map, the settlement panels and the talents to the registry it
 * is given, one type per call. The types travel as template arguments, so a class added to the
 * list needs its header included above as well.
 */
#include "app/Components.h"
#include "puzzle/map/MapInfoItem.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/map/MapReward.h"
#include "puzzle/map/MapStrategy.h"
#include "puzzle/map/MapStrategyDialogView.h"
#include "puzzle/map/StrategyItem.h"
#include "puzzle/settlement/ResultPanel.h"
#include "puzzle/settlement/RevivePanel.h"
#include "puzzle/settlement/SettlementManager.h"
#include "puzzle/talents/TalentItem.h"
#include "puzzle/talents/TalentManager.h"

void Boot::RegisterCampaign(Engine::Registry& registry) {
    registry.Add<Map::MapInfoItem>();
    registry.Add<Map::MapManager>();
    registry.Add<Map::MapReward>();
    registry.Add<Map::MapStrategy>();
    registry.Add<Map::MapStrategyDialogView>();
    registry.Add<Map::StrategyItem>();
    registry.Add<Zumblo::ResultPanel>();
    registry.Add<Zumblo::RevivePanel>();
    registry.Add<Zumblo::SettlementManager>();
    registry.Add<Zumblo::Talent::TalentItem>();
    registry.Add<Zumblo::Talent::TalentManager>();
}
