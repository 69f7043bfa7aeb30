#pragma once

#include <string>

#include "engine/base/Math.h"

namespace Engine {
class Node;
}

namespace Factory {

// A pooled interface item on the base's world canvas, at scale 1.
Engine::Node& SpawnWorldItem(const std::string& name, Engine::Vec2 worldPosition);
// Raises a damage number that has just been written above every other shown on the world canvas that it would
// run into, so that numbers of units that bunch stay readable.
void KeepClear(Engine::Node& number);
// A pooled effect, large enough to cover a soldier who stands there.
void SpawnSoldierEffect(const std::string& name, Engine::Vec2 worldPosition);

}  // namespace Factory
