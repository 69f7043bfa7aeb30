#pragma once

#include <string>
#include <string_view>

namespace Utils {

// The number that a text's digits make: "Map12" gives 12. Throws if it has none, or too many.
int FilterNumbers(std::string_view value);

// What stands before a price of the given kind: nothing, as an icon shows the currency.
std::string GetCurrencySymbol(auto /*buyType*/) { return {}; }

}  // namespace Utils
