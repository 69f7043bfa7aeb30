#include "shop/everyday/EveryDayManager.h"

#include <algorithm>

#include "core/BaseAction.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "core/utils/TimeUtils.h"
#include "engine/platform/Random.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "shop/everyday/EveryDayDialogView.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Store::EveryDay {

namespace {

constexpr char kFirstTimeKey[] = "FirstGameTime";
constexpr char kFirstDateKey[] = "FirstGameDateTime";

const DailyDiscountDateData& ChooseSet(const std::vector<DailyDiscountDateData>& sets,
                                       DailyDiscountSaveData choice,
                                       void (*save)(const DailyDiscountSaveData&)) {
    const int count = static_cast<int>(sets.size());
    // An update may have shortened the table since the choice was made.
    const bool isInTable = choice.index >= 0 && choice.index < count;
    if (!isInTable || EveryDayManager::IsPastOfferDay(choice.time)) {
        choice = {Utils::GameClock::NowStamp(), Random::Range(0, count)};
        save(choice);
    }
    return sets[choice.index];
}

}  // namespace

void EveryDayManager::Bind(Binder& bind) {
    bind.Field("everyDayData", everyDayData);
    bind.Field("everyDayDialogView", everyDayDialogView);
    bind.Field("packTip", packTip);
    bind.Action("ShowPackDialog", &EveryDayManager::ShowPackDialog);
    bind.Action("ClosePackDialog", &EveryDayManager::ClosePackDialog);
}

void EveryDayManager::Init() {
    config = &LoadTable<EveryDayData>(everyDayData);
    InitFirstGameTime();
    InitDailyRechargeTimeData();
    everyDayDialogView->Init();
}

void EveryDayManager::InitFirstGameTime() {
    const std::optional<std::string> stamp = GameData::LoadText(kFirstTimeKey);
    const std::optional<DateTime> date = GameData::LoadDate(kFirstDateKey, DateTime::kReadableFormat);
    // Either entry tells the first day, so damage to one doesn't start the events afresh.
    const bool isWhole = stamp && date;
    const bool hasStamp = stamp && Utils::IsTimeStamp(*stamp);
    const DateTime saved = isWhole    ? date->Date()
                           : hasStamp ? Utils::FormatTime(std::stoll(*stamp))
                                      : date.value_or(Utils::GameClock::Now());
    // A first day saved while the clock ran ahead comes back with the clock put right, so that the events
    // don't wait for it.
    const DateTime first = Utils::GameClock::Saved(saved);
    FirstGameDateTime = first.Date();
    if (isWhole && first == saved) return;
    GameData::SaveText(kFirstTimeKey, std::to_string(Utils::GetTimeStamp(first)));
    GameData::SaveDate(kFirstDateKey, FirstGameDateTime, DateTime::kReadableFormat);
}

void EveryDayManager::InitDailyRechargeTimeData() {
    for (int day = 1; day <= DailyRechargeBaseData().duration; ++day)
        sevenDateData[day] = FirstGameDateTime.AddDays(day - 1);

    dailyRechargeUpgradeData = DataManager::LoadDailyRechargeData();
    todaySeconds = Utils::GetTimeStamp(Utils::GameClock::Now().Date());
    // A card opens only for a day later than every day recorded: on any other, what is taken adds to the
    // latest day's record, so a clock set back day after day opens no more cards.
    for (const auto& [day, record] : dailyRechargeUpgradeData) {
        if (Utils::GameClock::SavedStamp(day) >= Utils::GameClock::SavedStamp(todaySeconds))
            todaySeconds = day;
    }
    // Not saved yet: a day on which nothing is taken or claimed uses up no card.
    if (!dailyRechargeUpgradeData.ContainsKey(todaySeconds)) dailyRechargeUpgradeData[todaySeconds] = {};
}

TimeSpan EveryDayManager::TimeToEndOfDay(int day) const {
    return sevenDateData.at(day).AddDays(1) - Utils::GameClock::UtcNow();
}

bool EveryDayManager::IsPastOfferDay(std::int64_t stamp) {
    return Utils::IsLaterDay(Utils::GetDateTime(Utils::GameClock::SavedStamp(stamp)),
                             Utils::GetDateTime(Utils::GameClock::NowStamp()));
}

const DailyDiscountDateData& EveryDayManager::InitDailyPackSaveData() const {
    return ChooseSet(DailyPackData(), DataManager::LoadDailyPackSaveData(),
                     DataManager::SaveDailyPackSaveData);
}

const DailyDiscountDateData& EveryDayManager::InitDailyDiscountSaveData() const {
    return ChooseSet(DailyDiscountData().data, DataManager::LoadDailyDiscountSaveData(),
                     DataManager::SaveDailyDiscountSaveData);
}

DateTime EveryDayManager::RechargeDay() const { return Utils::FormatTime(todaySeconds); }

void EveryDayManager::AddDailyRecharge(float value) {
    dailyRechargeUpgradeData.At(todaySeconds).money += value;
    SaveDailyRechargeData();
    BaseAction::dailyRechargeAction(todaySeconds);
}

void EveryDayManager::AddTipsData(PackTabType tab, const std::string& id) {
    if (tipsData[tab].insert(id).second) RefreshTips(tab);
}

void EveryDayManager::RemoveTipsData(PackTabType tab, const std::string& id) {
    if (tipsData[tab].erase(id) > 0) RefreshTips(tab);
}

void EveryDayManager::RefreshTips(PackTabType tab) {
    everyDayDialogView->RefreshTipsState(tab, !tipsData[tab].empty());
    RefreshPackSumTip();
}

void EveryDayManager::RefreshPackSumTip() {
    packTip->SetActive(std::ranges::any_of(tipsData, [](const auto& tab) { return !tab.second.empty(); }));
}

void EveryDayManager::ShowPackDialog() {
    if (IsOpenDetail()) return;
    everyDayDialogView->Dialog().Open();
    everyDayDialogView->InitTabFist();
}

void EveryDayManager::ClosePackDialog() { everyDayDialogView->Dialog().Close(); }

bool EveryDayManager::IsOpenDetail() const { return everyDayDialogView->Dialog().IsOpen(); }

}  // namespace Store::EveryDay
