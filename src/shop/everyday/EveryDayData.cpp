/*
 * Reads the table of the daily offers and checks the rules that the rest of the shop builds on.
 * Each type lists its own fields, and `EveryDayData` ties the parts together. The checks stand
 * after the fields they test, because they look at the values just read.
 */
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
    // A direct pack with a limit of 0 is refused, while a free, diamond or ads pack with 0 passes
    // and has no limit.
    record.Require(costType != CostType::Direct || purchaseLimit > 0, "a pack taken directly needs a limit");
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
    // Taking them all takes one of each that is left, so each needs a limit of its own.
    for (const DailyDiscountDateData& set : data) {
        for (const NewcomerPackDetailData& pack : set.data)
            record.Require(pack.purchaseLimit > 0, "a discount pack needs a limit");
    }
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
    // The countdown of the newcomer packs asks for the end of this day, so it has to be in the day
    // table. With a table of 7 days, 1 to 7 pass, and 0 or 8 is refused.
    record.Require(newcomerPackData.duration >= 1 && newcomerPackData.duration <= dailyRechargeData.duration,
                   "the newcomer packs must end on a day of the day table");
}

}  // namespace Store::EveryDay
