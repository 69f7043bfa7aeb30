#pragma once

#include <string>
#include <vector>

#include "economy/RewardInfo.h"

namespace Engine {
class Record;
}

// The table of the daily offers.
namespace Store::EveryDay {

// `Direct` is taken at a press and counts for the daily recharge; `Ads` goes through the bonus gate.
enum class CostType { Free, Diamond, Direct, Ads };
enum class PackPurchaseLimitType { EveryDay, Permanently };

// A pack of any of the three pack tabs.
struct NewcomerPackDetailData {
    std::string id;
    std::vector<Asset::RewardInfo> rewards;
    CostType costType = CostType::Free;
    // The diamonds that it costs or, for a direct pack, the value that it records.
    int costNum = 0;
    // 0 or less is no limit.
    int purchaseLimit = 0;
    PackPurchaseLimitType purchaseLimitType = PackPurchaseLimitType::EveryDay;

    void Fields(Engine::Record& record);
};

struct NewcomerPackData {
    // The last day of the day table on which the packs are offered.
    int duration = 0;
    std::vector<NewcomerPackDetailData> data;

    void Fields(Engine::Record& record);
};

// The packs that are offered together for a day.
struct DailyDiscountDateData {
    std::vector<NewcomerPackDetailData> data;

    void Fields(Engine::Record& record);
};

struct DailyDiscountData {
    // The fraction shown on the button that takes the whole set.
    float discount = 0;
    std::vector<DailyDiscountDateData> data;

    void Fields(Engine::Record& record);
};

struct DailyRechargeTaskData {
    int day = 0;
    std::vector<Asset::RewardInfo> rewards;

    void Fields(Engine::Record& record);
};

struct DailyRechargeData {
    // The length of the day table.
    int duration = 0;
    std::vector<DailyRechargeTaskData> data;

    void Fields(Engine::Record& record);
};

struct EveryDayData {
    NewcomerPackData newcomerPackData;
    DailyRechargeData dailyRechargeData;
    std::vector<DailyDiscountDateData> dailyPackData;
    DailyDiscountData dailyDiscountData;

    void Fields(Engine::Record& record);
};

}  // namespace Store::EveryDay
