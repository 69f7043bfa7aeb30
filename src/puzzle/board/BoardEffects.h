#pragma once

#include "engine/base/Math.h"

// What flares up on the board. Places are in the world.
namespace Zumblo::BoardEffects {

void RowRemoved(Engine::Vec2 rowCentre);
// A streak that follows a hard drop.
void Dropped(Engine::Vec2 from, float toY);

}  // namespace Zumblo::BoardEffects
