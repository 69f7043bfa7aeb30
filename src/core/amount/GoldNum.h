#pragma once

#include <string>
#include <string_view>

// An amount on its way to the screen: read from decimal text, scaled to a GoldUnit and written as
// "1,234" or "1.23M". Callers use Utils::CoinUnit.
class GoldNum {
public:
    // The text may end in a unit ("1.5K"). Throws std::invalid_argument if it is no number.
    GoldNum(std::string_view value, bool abbreviation);

    std::string GoldCountText() const;

private:
    void Read(std::string_view text);
    void Scale();

    int goldUnit = 0;
    double goldValue = 0;
    int droppedDigits = 0;  // whole digits left out of goldValue to keep it finite
};
