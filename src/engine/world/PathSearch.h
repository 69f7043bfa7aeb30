#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class WalkGrid;

// The corners of a short walk, without its start. It ends at `to`, or as near to it as can be walked. Empty
// when the grid has no walkable ground.
std::vector<Vec2> FindPath(const WalkGrid& grid, Vec2 from, Vec2 to);

}  // namespace Engine
