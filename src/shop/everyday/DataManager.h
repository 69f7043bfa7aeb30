#pragma once

#include <cstdint>
#include <string_view>

#include "core/save/Dictionary.h"
#include "shop/store/TakeCount.h"

namespace Engine {
class Record;
}

namespace Store::EveryDay {

// The takes of one pack.
using CountDailyData = TakeCount;

// The set of packs that was chosen at the local time stamp `time`.
struct DailyDiscountSaveData {
    std::int64_t time = 0;
    int index = 0;

    void Fields(Engine::Record& record);
};

// One day of the daily recharge.
struct DailyRechargeDetailData {
    // Always 0, but part of the saved form.
    int day = 0;
    // The sum of the values of the offers taken that day.
    float money = 0;
    bool isReceive = false;

    bool IsClaimable() const { return money > 0 && !isReceive; }
    void Fields(Engine::Record& record);
};

// By the time stamp of each day's local midnight, in the order the days were played.
using DailyRechargeRecords = GameData::Dictionary<std::int64_t, DailyRechargeDetailData>;

// The saved entries of the daily offers.
namespace DataManager {

CountDailyData LoadCountDailyData(std::string_view key);
void SaveCountDailyData(std::string_view key, const CountDailyData& record);

// Without a saved choice, the first set is chosen now.
DailyDiscountSaveData LoadDailyPackSaveData();
DailyDiscountSaveData LoadDailyDiscountSaveData();
void SaveDailyPackSaveData(const DailyDiscountSaveData& choice);
void SaveDailyDiscountSaveData(const DailyDiscountSaveData& choice);

DailyRechargeRecords LoadDailyRechargeData();
void SaveDailyRechargeData(const DailyRechargeRecords& records);

}  // namespace DataManager
}  // namespace Store::EveryDay
