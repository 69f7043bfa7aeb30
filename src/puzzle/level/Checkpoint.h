#pragma once

#include "puzzle/level/TempMapLevel.h"

class Castle;
class Portal;

// Moves a run into a checkpoint and back. The wave and the boss are the level manager's to fill in and read.
namespace Zumblo::Level::Checkpoint {

Map::TempMapLevel Capture(const Castle& castle, const Portal& portal);
// Nothing unless the saved checkpoint is of the selected level and within its waves.
std::optional<Map::TempMapLevel> LoadForSelection(int maxWave);

// At the start of the continued run, so that a loss at once finds them.
void RestoreRevives(const Map::TempMapLevel& checkpoint);
// A part that can't be restored is logged, and the rest goes on.
void RestoreCells(const Map::TempMapLevel& checkpoint);
void RestoreProgress(const Map::TempMapLevel& checkpoint, Castle& castle, Portal& portal);

}  // namespace Zumblo::Level::Checkpoint
