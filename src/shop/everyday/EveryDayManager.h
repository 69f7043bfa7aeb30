#pragma once

#include <map>
#include <set>
#include <string>

#include "core/Singleton.h"
#include "engine/platform/DateTime.h"
#include "shop/everyday/DataManager.h"
#include "shop/everyday/EveryDayData.h"
#include "shop/everyday/PackTabType.h"

namespace Store::EveryDay {

class EveryDayDialogView;

// Runs the daily offers: numbers the player's first days, picks the day's packs and keeps the records of the
// daily recharge. The sets and the recharge day are worked out once, in `Init`, so a day that begins in play
// brings them at the next launch; the packs' takes show the new day's at once. The day table and the recharge
// follow the local calendar and the packs change at 16:00, on the game's time; the countdowns read the
// universal clock.
class EveryDayManager : public Singleton<EveryDayManager> {
public:
    void Bind(Engine::Binder& bind) override;
    void Init();

    const EveryDay::NewcomerPackData& NewcomerPackData() const { return config->newcomerPackData; }
    const DailyRechargeData& DailyRechargeBaseData() const { return config->dailyRechargeData; }
    const std::vector<DailyDiscountDateData>& DailyPackData() const { return config->dailyPackData; }
    const EveryDay::DailyDiscountData& DailyDiscountData() const { return config->dailyDiscountData; }

    // Until the universal clock shows the end of that day of the table; negative once it has.
    Engine::TimeSpan TimeToEndOfDay(int day) const;
    // Whether a local time stamp lies in a day of the packs before the current one, on the game's time.
    static bool IsPastOfferDay(std::int64_t stamp);
    // Today's set, drawn and saved if it is due.
    const DailyDiscountDateData& InitDailyPackSaveData() const;
    const DailyDiscountDateData& InitDailyDiscountSaveData() const;

    // Records an offer that was taken directly, for the recharge day of this launch: the day on which it
    // began, or the latest day recorded if that is no earlier.
    void AddDailyRecharge(float value);
    Engine::DateTime RechargeDay() const;
    void SaveDailyRechargeData() const { DataManager::SaveDailyRechargeData(dailyRechargeUpgradeData); }

    // A tab's red dot shows while it has any id, and the entrance's while any tab has.
    void AddTipsData(PackTabType tab, const std::string& id);
    void RemoveTipsData(PackTabType tab, const std::string& id);

    void ShowPackDialog();
    void ClosePackDialog();
    bool IsOpenDetail() const;

    // The day table: the local date of each of the first days of play, numbered from 1.
    std::map<int, Engine::DateTime> sevenDateData;
    // From `Init` on it has a record for today.
    DailyRechargeRecords dailyRechargeUpgradeData;

private:
    void InitFirstGameTime();
    void InitDailyRechargeTimeData();
    void RefreshTips(PackTabType tab);
    void RefreshPackSumTip();

    std::string everyDayData;
    Engine::Ref<EveryDayDialogView> everyDayDialogView;
    Engine::Ref<Engine::Node> packTip;

    const EveryDayData* config = nullptr;
    Engine::DateTime FirstGameDateTime;
    std::int64_t todaySeconds = 0;
    std::map<PackTabType, std::set<std::string>> tipsData;
};

}  // namespace Store::EveryDay
