/*
 * Runs the seven-day event: it settles from the day table which days are open and whether the
 * event is over, passes the game's reports to the task list, and keeps the points, the claimed
 * milestones and the red dots. `Init` fills `data` first, because the dialog and the task list
 * keep pointers into it, so `data` must not be replaced or its lists resized afterwards. A task
 * that becomes claimable comes back through `AddTipsData`, and a claimed one leaves through
 * `AddFinishTaskIdData`; both bring the dialog's dots up to date.
 */
#include "shop/day7/Day7Manager.h"

#include <algorithm>

#include "core/BaseAction.h"
#include "core/save/SavedRecord.h"
#include "core/utils/GameClock.h"
#include "engine/records/Table.h"
#include "engine/scene/Binder.h"
#include "shop/day7/Day7DialogView.h"
#include "shop/everyday/EveryDayManager.h"
#include "soldiers/SoldierManager.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Store::Day7 {

namespace {

// These keys name saved entries, so changing one would lose the player's points or claimed
// milestones.
constexpr char kPointsKey[] = "Day7ActivityLevelNum";
constexpr char kMilestonesKey[] = "Day7ActivityLevelReceiveRewardId";
constexpr int kCollectedLevel = 1;
constexpr int kDevelopedLevel = 5;

}  // namespace

void Day7Manager::Bind(Binder& bind) {
    bind.Field("day7Data", day7Data);
    bind.Field("day7DialogView", day7DialogView);
    bind.Field("entrance", entrance);
    bind.Action("ShowDay7DialogView", &Day7Manager::ShowDay7DialogView);
    bind.Action("HideDay7DialogView", &Day7Manager::HideDay7DialogView);
}

void Day7Manager::Init() {
    InitData();
    entrance->SetActive(!isEnd);
    // After an ended event the dialog has no data and the task list is empty, which is why reports
    // and the opening of the dialog test `isEnd`.
    if (isEnd) return;

    // The dialog goes first because `Load` may find tasks that are already claimable, and
    // `AddTipsData` then refreshes its dots at once.
    day7DialogView->Init(data);
    tasks.Load(data.dateData, [this](const Day7TaskData& task) { AddTipsData(task); });
    AddDay7TaskProgress(Day7TaskType::CheckIn, std::to_string(todayValue), 1);
    // Soldier progress is not saved, so `Load` leaves it at 0 and these totals restore it.
    ReportSoldierLevel(kCollectedLevel);
    ReportSoldierLevel(kDevelopedLevel);
}

void Day7Manager::InitData() {
    data = LoadTable<Day7DataOS>(day7Data);
    activityLevelNum = std::max(GameData::LoadInt(kPointsKey).value_or(0), 0);
    receivedActivityLevelRewardId =
        GameData::LoadList<std::string>(kMilestonesKey).value_or(std::vector<std::string>{});

    // On the game's time, so that a clock set back across midnight makes up no missed day.
    const DateTime today = Utils::GameClock::Now().Date();
    const auto& dates = EveryDay::EveryDayManager::Instance()->sevenDateData;
    // The last day itself still belongs to the event: it is over from the day after.
    isEnd = today > dates.rbegin()->second;
    for (const auto& [day, date] : dates) {
        if (date == today) todayValue = day;
    }
    // The table counts days from 1 and the list from 0, so on day 3 the indexes 0 to 2 are
    // unlocked.
    for (int index = 0; index < std::ssize(data.dateData); ++index)
        data.dateData[index].unlock = today >= dates.at(index + 1);
}

void Day7Manager::AddDay7TaskProgress(Day7TaskType taskType, std::string_view value, int addProgress) {
    if (const auto event = Instance(); event && !event->isEnd)
        event->tasks.Report(taskType, value, addProgress);
}

void Day7Manager::AddDay7TaskProgress(GameData::MapItem map) {
    if (const auto event = Instance(); event && !event->isEnd) event->tasks.Report(map);
}

void Day7Manager::ReportSoldierLevel(int level) {
    const int total = Soldier::SoldierManager::Instance()->GetSoldierReachCorrespondingLevelCount(level);
    // Any other level reports nothing. Development tasks are matched by the level as text, here
    // "5".
    if (level == kCollectedLevel) AddDay7TaskProgress(Day7TaskType::SoldierCollection, "", total);
    if (level == kDevelopedLevel)
        AddDay7TaskProgress(Day7TaskType::SoldierDevelopment, std::to_string(level), total);
}

void Day7Manager::AddFinishTaskIdData(Day7TaskData& task) {
    tasks.Finish(task);
    RemoveTipsData(task);
}

void Day7Manager::AddActivityLevelNum(int add) {
    activityLevelNum += add;
    GameData::SaveInt(kPointsKey, activityLevelNum);
    day7DialogView->RefreshActivityLevel();
    BaseAction::activityLevelNumChangeAction();
}

// With milestones at 10 and 30 and 20 points, one is passed and half of the way to the next is
// done, so the result is (1 + 0.5) / 2 = 0.75. Without milestones it is 1.
float Day7Manager::CalculateActivityLevelProgressValue() const {
    const auto& milestones = data.activityLevelRewardData;
    int previous = 0;
    for (int passed = 0; passed < std::ssize(milestones); ++passed) {
        const int need = milestones[passed].needActivityLevelNum;
        if (activityLevelNum < need) {
            // The points have reached `previous` but not `need`, so the divisor is above zero.
            const float share = static_cast<float>(activityLevelNum - previous) / (need - previous);
            return (passed + share) / milestones.size();
        }
        previous = need;
    }
    return 1;
}

bool Day7Manager::ActivityLevelRewardIsReceived(const std::string& id) const {
    return std::ranges::count(receivedActivityLevelRewardId, id) > 0;
}

void Day7Manager::AddReceivedActivityLevelRewardId(const std::string& id) {
    receivedActivityLevelRewardId.push_back(id);
    GameData::SaveList(kMilestonesKey, receivedActivityLevelRewardId);
}

void Day7Manager::AddTipsData(const Day7TaskData& task) {
    // `tipSumNum` must equal the number of ids in all the sets, so an id that is already there is
    // not counted again.
    if (!tipsData[task.dateId][task.tabId].insert(task.taskId).second) return;
    ++tipSumNum;
    day7DialogView->RefreshTipView(task.dateId);
    RefreshHomeTip();
}

void Day7Manager::RemoveTipsData(const Day7TaskData& task) {
    // Emptied sets stay in the maps, so finding a day or tab id in `tipsData` does not yet mean
    // that it has a claimable task.
    if (tipsData[task.dateId][task.tabId].erase(task.taskId) == 0) return;
    --tipSumNum;
    day7DialogView->RefreshTipView(task.dateId);
    RefreshHomeTip();
}

void Day7Manager::AddActivityLevelTipData(const std::string& id) {
    activityLevelTipsData.insert(id);
    RefreshHomeTip();
}

void Day7Manager::RemoveActivityLevelTipData(const std::string& id) {
    activityLevelTipsData.erase(id);
    RefreshHomeTip();
}

void Day7Manager::RefreshHomeTip() {
    day7DialogView->ShowHomeTip(tipSumNum > 0 || !activityLevelTipsData.empty());
}

void Day7Manager::ShowDay7DialogView() {
    // A dialog that is already open is left alone, so the player keeps the day and tab being
    // viewed.
    if (isEnd || IsOpenDetail()) return;
    day7DialogView->Dialog().Open();
    day7DialogView->SetDefaultValue();
}

void Day7Manager::HideDay7DialogView() { day7DialogView->Dialog().Close(); }

bool Day7Manager::IsOpenDetail() const { return day7DialogView->Dialog().IsOpen(); }

}  // namespace Store::Day7
