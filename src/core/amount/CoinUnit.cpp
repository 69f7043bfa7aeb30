/*
 * Formats an amount through GoldNum, whose parser would throw on empty text.
 */
#include "core/amount/CoinUnit.h"

#include "core/amount/GoldNum.h"

std::string Utils::CoinUnit(const BigDecimal& target, bool abbreviation) {
    const std::string& text = target.ToString();
    return text.empty() ? "0" : GoldNum(text, abbreviation).GoldCountText();
}
