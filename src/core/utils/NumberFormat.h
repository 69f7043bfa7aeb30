#pragma once

#include <string>

// Numbers as the player reads them. A float counts with 7 significant digits and a double with 15,
// so 0.145f is exactly a half and, like every half here, rounds away from zero.
namespace Utils {

// Plain decimal text without trailing zeros and never with an exponent: "1.5", "12345680".
std::string FormatNumber(float value);
std::string FormatNumber(double value);

// The patterns "0", "0.0", "0.00": exactly that many fraction digits.
std::string FormatFixed(float value, int decimals = 0);
std::string FormatFixed(double value, int decimals = 0);

// The patterns "0%" and "0.0%": 0.125 with one decimal is "12.5%".
std::string FormatPercent(float share, int decimals = 0);
std::string FormatPercent(double share, int decimals = 0);

}  // namespace Utils
