#pragma once

#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/records/Record.h"

namespace Store::Special {

// The saved state of the daily specials.
struct EveryDaySpecialState {
    // Refreshes since the day began; the first is free.
    int count = 0;
    // When the last free refresh was made.
    Engine::DateTime refreshTime;
    // The offers shown, by commodity id in slot order.
    std::vector<std::string> currentSpecials;
    // The slots already bought.
    std::vector<int> doneBuyList;

    bool IsBought(int slot) const;
    void Fields(Engine::Record& record);
};

}  // namespace Store::Special
