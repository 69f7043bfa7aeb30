#pragma once

#include <array>

#include "engine/base/Enum.h"
#include "puzzle/talents/TalentType.h"

namespace Zumblo::Talent {

// What the talents picked in a run add up to, by type. Every entry starts at 0.
class TalentTable {
public:
    float& operator[](TalentType type) { return values.at(static_cast<std::size_t>(type)); }
    float operator[](TalentType type) const { return values.at(static_cast<std::size_t>(type)); }

private:
    std::array<float, Engine::kEnumCount<TalentType>> values{};
};

}  // namespace Zumblo::Talent
