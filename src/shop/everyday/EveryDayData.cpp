#include "shop/everyday/EveryDayData.h"

#include "engine/records/Record.h"

using Engine::Record;

namespace Store::EveryDay {

void NewcomerPackDetailData::Fields(Record& record) {
    record.Field("id", id);
    record.Field("rewards", rewards);
    record.Field("costType", costType);
    record.Field("costNum", costNum);
    record.Field("purchaseLimit", purchaseLimit);
    record.Field("purchaseLimitType", purchaseLimitType);
}

void NewcomerPackData::Fields(Record& record) {
    record.Field("duration", duration);
    record.Field("data", data);
}

void DailyDiscountDateData::Fields(Record& record) { record.Field("data", data); }

void DailyDiscountData::Fields(Record& record) {
    record.Field("discount", discount);
    record.Field("data", data);
    record.Require(!data.empty(), "there must be a discount set");
}

void DailyRechargeTaskData::Fields(Record& record) {
    record.Field("day", day);
    record.Field("rewards", rewards);
}

void DailyRechargeData::Fields(Record& record) {
    record.Field("duration", duration);
    record.Field("data", data);
}

void EveryDayData::Fields(Record& record) {
    record.Field("newcomerPackData", newcomerPackData);
    record.Field("dailyRechargeData", dailyRechargeData);
    record.Field("dailyPackData", dailyPackData);
    record.Field("dailyDiscountData", dailyDiscountData);
    record.Require(!dailyPackData.empty(), "there must be a daily pack set");
    record.Require(newcomerPackData.duration >= 1 && newcomerPackData.duration <= dailyRechargeData.duration,
                   "the newcomer packs must end on a day of the day table");
}

}  // namespace Store::EveryDay
