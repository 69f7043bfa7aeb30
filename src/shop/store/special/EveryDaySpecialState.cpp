/*
 * Answers whether a slot is in the bought list, and names the fields of the record; a purchase is
 * known by slot, not by commodity id.
 */
#include "shop/store/special/EveryDaySpecialState.h"

#include <algorithm>

namespace Store::Special {

bool EveryDaySpecialState::IsBought(int slot) const { return std::ranges::count(doneBuyList, slot) > 0; }

void EveryDaySpecialState::Fields(Engine::Record& record) {
    record.Field("count", count);
    record.Field("refreshTime", refreshTime);
    record.Field("currentSpecials", currentSpecials);
    record.Field("doneBuyList", doneBuyList);
}

}  // namespace Store::Special
