#pragma once

namespace Store::EveryDay {

// The tabs of the offers dialog, in the order of its toggles and its pages.
enum class PackTabType { Newcomer, DailyDiscount, DailyRecharge, DailyPack };

}  // namespace Store::EveryDay
