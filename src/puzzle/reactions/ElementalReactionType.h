#pragma once

namespace Zumblo::Soldier {

// What two elements do when they meet on an enemy; `Normal` is nothing. The names end the terms of the texts.
enum class ElementalReactionType {
    Normal,
    Overload,
    Melt,
    Evaporate,
    Combustion,
    ElectricShock,
    Superconducting,
    Freeze,
    Treat,
    Shield,
    ThunderBlast,
};

}  // namespace Zumblo::Soldier
