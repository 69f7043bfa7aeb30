/*
 * Gathers the state of a run from its managers into one record and puts it back in three steps.
 * LevelManager calls Capture when it saves, and LoadForSelection when a level starts, to learn
 * whether the saved run may be continued. If so, RestoreRevives and RestoreCells go first, and
 * RestoreProgress follows after a delay. Nothing is kept here: the managers own the live values,
 * and the record is a copy of them.
 */
#include "puzzle/level/Checkpoint.h"

#include "puzzle/board/ZumbloManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/field/Portal.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/settlement/SettlementManager.h"
#include "puzzle/talents/TalentManager.h"

using namespace Engine;

namespace Zumblo::Level::Checkpoint {

// Leaves level and bossHealth at 0, so a caller that saves the result must set both, or the run
// would continue at its first wave without its boss.
Map::TempMapLevel Capture(const Castle& castle, const Portal& portal) {
    const Map::MapManager& maps = *Map::MapManager::Instance();
    const GameManager& game = *GameManager::Instance();
    Map::TempMapLevel checkpoint;
    checkpoint.mapItem = maps.SelectedMap();
    checkpoint.mapIndex = maps.SelectedLevel();
    checkpoint.allGridPos = ZumbloManager::Instance()->GetAllBlockPos();
    checkpoint.castleHealth = castle.NowHealth();
    checkpoint.doorHealth = portal.NowHealth();
    checkpoint.skillLevel = game.NowZumbloLevel();
    checkpoint.skillExp = game.NowZumbloExp();
    checkpoint.skillArray = Talent::TalentManager::Instance()->CurrentSelectTalents;
    checkpoint.reviveCount = game.SettlementManager->ReviveCount();
    checkpoint.isAdRevive = game.SettlementManager->IsAdReviveUsed();
    return checkpoint;
}

std::optional<Map::TempMapLevel> LoadForSelection(int maxWave) {
    const Map::MapManager& maps = *Map::MapManager::Instance();
    std::optional<Map::TempMapLevel> saved = Map::TempMapLevel::Load();
    // A wave equal to maxWave passes: with 5 waves, a saved 5 means that all waves were won but
    // the run was not over, which LevelManager::Init handles. A saved 6 is refused.
    const bool matches = saved && saved->mapItem == maps.SelectedMap() &&
                         saved->mapIndex == maps.SelectedLevel() && saved->level <= maxWave;
    return matches ? saved : std::nullopt;
}

void RestoreRevives(const Map::TempMapLevel& checkpoint) {
    GameManager::Instance()->SettlementManager->ContinueRevives(checkpoint.reviveCount,
                                                                checkpoint.isAdRevive);
}

void RestoreCells(const Map::TempMapLevel& checkpoint) {
    for (const TempBlockInfo& cell : checkpoint.allGridPos)
        Guarded([&] { ZumbloManager::Instance()->SpawnBlock(cell); });
}

void RestoreProgress(const Map::TempMapLevel& checkpoint, Castle& castle, Portal& portal) {
    // Talents come first: some raise the castle's maximum, and its saved health may lie above the old one.
    for (const int pick : checkpoint.skillArray)
        Guarded([&] { Talent::TalentManager::Instance()->LevelUpByType(pick); });
    castle.SetHealth(checkpoint.castleHealth);
    portal.SetHealth(checkpoint.doorHealth);
    GameManager::Instance()->SetZumbloLevel(checkpoint.skillLevel, checkpoint.skillExp);
}

}  // namespace Zumblo::Level::Checkpoint
