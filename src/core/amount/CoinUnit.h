#pragma once

#include "core/amount/BigDecimal.h"

#include <string>

namespace Utils {

// The text of an amount that the player sees, from an integer, a BigDecimal or decimal text.
// Below a million it is written out ("12,345") unless `abbreviation` asks for a unit ("12.35K").
std::string CoinUnit(const BigDecimal& target, bool abbreviation);

}  // namespace Utils
