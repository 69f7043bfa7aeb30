/*
 * Loads and saves the checkpoint under a single key, so a save replaces the last one, whichever
 * level that was of.
 */
#include "puzzle/level/TempMapLevel.h"

#include "core/save/Key.h"
#include "core/save/SavedRecord.h"

namespace Map {

void TempMapLevel::Fields(Engine::Record& record) {
    record.Field("mapItem", mapItem);
    record.Field("mapIndex", mapIndex);
    record.Field("level", level);
    record.Field("allGridPos", allGridPos);
    record.Field("castleHealth", castleHealth);
    record.Field("doorHealth", doorHealth);
    record.Field("skillLevel", skillLevel);
    record.Field("skillExp", skillExp);
    record.Field("bossHealth", bossHealth);
    record.Field("skillArray", skillArray);
    record.Field("reviveCount", reviveCount);
    record.Field("isAdRevive", isAdRevive);
    // Only the lower bounds are tested here; whether the wave is within its level's count is for
    // Checkpoint::LoadForSelection.
    record.Require(mapIndex >= 0 && level >= 0, "levels and waves count from 0");
}

std::optional<TempMapLevel> TempMapLevel::Load() {
    return GameData::LoadRecord<TempMapLevel>(Key::TempMapLevel);
}

void TempMapLevel::Save() const { GameData::SaveRecord(Key::TempMapLevel, *this); }

}  // namespace Map
