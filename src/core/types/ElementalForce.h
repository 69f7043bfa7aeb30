#pragma once

namespace Soldier {

// The element of a soldier, an enemy, a level or a machine.
enum class ElementalForce { Fire, Water, Ice, Thunder, Grass, Normal };

}  // namespace Soldier
