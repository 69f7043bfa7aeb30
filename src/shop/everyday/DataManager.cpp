/*
 * Reads and writes the saved entries of the daily offers: the takes of each pack, the chosen pack
 * and discount sets, and the recharge days. Each load gives a usable value when nothing is saved
 * yet. For the two chosen sets that first value is also written back, while the other loads leave
 * the save as it is.
 */
#include "shop/everyday/DataManager.h"

#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"

using Engine::Record;

namespace Store::EveryDay {

namespace {

constexpr char kDailyPackKey[] = "DailyPackSaveData";
constexpr char kDailyDiscountKey[] = "DailyDiscountSaveData";
constexpr char kDailyRechargeKey[] = "DailyRechargeData";

// Each pack has an entry of its own, so pack "a1" is saved under "CountDailyData_a1". Callers pass
// the bare id, and packs that share an id share their count.
std::string CountKey(std::string_view packId) { return "CountDailyData_" + std::string(packId); }

DailyDiscountSaveData LoadChoice(std::string_view key) {
    if (const auto saved = GameData::LoadRecord<DailyDiscountSaveData>(key)) return *saved;
    const DailyDiscountSaveData first{Utils::GameClock::NowStamp(), 0};
    // Saving at once fixes the time of the choice. Otherwise each load would stamp the first set
    // with the current time until something else saved it.
    GameData::SaveRecord(key, first);
    return first;
}

}  // namespace

void DailyDiscountSaveData::Fields(Record& record) {
    record.Field("time", time);
    record.Field("index", index);
    record.Require(Utils::IsTimeStamp(time), "not a time");
}

void DailyRechargeDetailData::Fields(Record& record) {
    record.Field("day", day);
    record.Field("money", money);
    record.Field("isReceive", isReceive);
}

CountDailyData DataManager::LoadCountDailyData(std::string_view key) {
    return GameData::LoadRecord<CountDailyData>(CountKey(key)).value_or(CountDailyData{});
}

void DataManager::SaveCountDailyData(std::string_view key, const CountDailyData& record) {
    GameData::SaveRecord(CountKey(key), record);
}

// Packs and discounts share a record form but not a key, so changing one set leaves the other as
// it is.
DailyDiscountSaveData DataManager::LoadDailyPackSaveData() { return LoadChoice(kDailyPackKey); }

DailyDiscountSaveData DataManager::LoadDailyDiscountSaveData() { return LoadChoice(kDailyDiscountKey); }

void DataManager::SaveDailyPackSaveData(const DailyDiscountSaveData& choice) {
    GameData::SaveRecord(kDailyPackKey, choice);
}

void DataManager::SaveDailyDiscountSaveData(const DailyDiscountSaveData& choice) {
    GameData::SaveRecord(kDailyDiscountKey, choice);
}

DailyRechargeRecords DataManager::LoadDailyRechargeData() {
    return GameData::LoadDictionary<std::int64_t, DailyRechargeDetailData>(kDailyRechargeKey)
        .value_or(DailyRechargeRecords{});
}

void DataManager::SaveDailyRechargeData(const DailyRechargeRecords& records) {
    GameData::SaveDictionary(kDailyRechargeKey, records);
}

}  // namespace Store::EveryDay
