/*
 * Keeps the tasks of the unlocked days and moves their progress on as reports arrive. `Load` links
 * each task to its day and tab and restores what was saved; a report then picks the open tasks of
 * its type and either adds to their progress or sets it to a total. Both ways end in
 * `SetProgress`, which tells the owner when a task can be claimed, and `Finish` takes a claimed
 * task out for good.
 */
#include "shop/day7/Day7Tasks.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"

namespace Store::Day7 {

namespace {

constexpr char kFinishedKey[] = "Day7FinishTaskIds";

std::string ProgressKey(const Day7TaskData& task) { return "Day7Task_" + task.taskId; }

}  // namespace

void Day7Tasks::Load(std::vector<Day7DateData>& days, Reached onReached) {
    // The callback and the finished ids must be in place before the first `Join`, which uses both.
    reached = std::move(onReached);
    finishTaskIds = GameData::LoadList<std::string>(kFinishedKey).value_or(std::vector<std::string>{});
    for (Day7DateData& day : days) {
        // Tasks of a locked day do not join the list, so reports made before the day opens do not
        // count for them.
        if (!day.unlock) continue;
        for (Day7TabData& tab : day.tabData) {
            for (Day7TaskData& task : tab.taskData) {
                // The ids are set before `Join`, since it may call `reached`, whose receiver files
                // the task by day and tab.
                task.dateId = day.dateId;
                task.tabId = tab.tabId;
                Join(task);
            }
        }
    }
}

void Day7Tasks::Join(Day7TaskData& task) {
    task.isReceived = IsFinished(task.taskId);
    if (task.isReceived) return;
    allTaskData.push_back(&task);
    SetProgress(task, GameData::LoadInt(ProgressKey(task)).value_or(0));
}

void Day7Tasks::Report(Day7TaskType type, std::string_view value, int amount) {
    switch (type) {
        case Day7TaskType::CheckIn:
            // The check comes before the search, so a missing value throws even when no task is
            // open.
            if (value.empty()) throw std::invalid_argument("签到请传入value(天数)");
            for (Day7TaskData* task : OpenTasks(type)) {
                if (task->taskValue == value) return Advance(*task, 1);
            }
            return;
        // The next two report a total, and do so again at every start, so there is nothing to save.
        case Day7TaskType::SoldierCollection:
            for (Day7TaskData* task : OpenTasks(type)) SetProgress(*task, amount);
            return;
        case Day7TaskType::SoldierDevelopment:
            if (value.empty()) throw std::invalid_argument("养成请传入value(等级)");
            for (Day7TaskData* task : OpenTasks(type)) {
                if (task->taskValue == value) SetProgress(*task, amount);
            }
            return;
        // Cleared chapters are counted by the overload that takes the map, as each of these tasks
        // asks for one particular map.
        case Day7TaskType::ChapterClearance:
            return;
        default:
            for (Day7TaskData* task : OpenTasks(type)) Advance(*task, amount);
    }
}

void Day7Tasks::Report(GameData::MapItem map) {
    for (Day7TaskData* task : OpenTasks(Day7TaskType::ChapterClearance)) {
        if (task->taskMap == map) return Advance(*task, 1);
    }
}

void Day7Tasks::Finish(Day7TaskData& task) {
    task.isReceived = true;
    if (!IsFinished(task.taskId)) finishTaskIds.push_back(task.taskId);
    GameData::SaveList(kFinishedKey, finishTaskIds);
    GameData::LocalData::DeleteGlobalKey(ProgressKey(task));
    // The task is found by address, so `task` must be the object that `Load` took in, not a copy.
    std::erase(allTaskData, &task);
}

bool Day7Tasks::IsFinished(const std::string& taskId) const {
    return std::ranges::find(finishTaskIds, taskId) != finishTaskIds.end();
}

// Claimable tasks are left out, so later reports neither announce them again nor lower them when a
// total falls. The result is a separate list, which callers can walk while progress changes.
std::vector<Day7TaskData*> Day7Tasks::OpenTasks(Day7TaskType type) const {
    std::vector<Day7TaskData*> open;
    for (Day7TaskData* task : allTaskData) {
        if (task->type == type && !task->IsClaimable()) open.push_back(task);
    }
    return open;
}

void Day7Tasks::Advance(Day7TaskData& task, int amount) {
    // Capping the amount at the target keeps the sum from overflowing: with progress 7, target 10
    // and a report of 2,000,000,000, the sum is 17 and is then cut to 10.
    SetProgress(task, task.taskProgress + std::min(amount, task.taskTarget));
    GameData::SaveInt(ProgressKey(task), task.taskProgress);
}

void Day7Tasks::SetProgress(Day7TaskData& task, int progress) {
    // `std::clamp` needs a target of at least 0.
    task.taskProgress = std::clamp(progress, 0, task.taskTarget);
    if (task.IsClaimable()) reached(task);
}

}  // namespace Store::Day7
