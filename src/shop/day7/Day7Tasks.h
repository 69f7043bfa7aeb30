#pragma once

#include <functional>
#include <string_view>

#include "shop/day7/Day7DataOS.h"

namespace Store::Day7 {

// The tasks of the unlocked days: how a report moves them on, and what is saved of them.
class Day7Tasks {
public:
    using Reached = std::function<void(const Day7TaskData& task)>;

    // Takes in the tasks of the unlocked days, which must stay where they are. `onReached` is told of each
    // task that can be claimed, now and as reports come in.
    void Load(std::vector<Day7DateData>& days, Reached onReached);

    void Report(Day7TaskType type, std::string_view value, int amount);
    void Report(GameData::MapItem map);
    void Finish(Day7TaskData& task);
    bool IsFinished(const std::string& taskId) const;

private:
    void Join(Day7TaskData& task);
    std::vector<Day7TaskData*> OpenTasks(Day7TaskType type) const;
    void Advance(Day7TaskData& task, int amount);
    void SetProgress(Day7TaskData& task, int progress);

    // Those not yet claimed.
    std::vector<Day7TaskData*> allTaskData;
    std::vector<std::string> finishTaskIds;
    Reached reached;
};

}  // namespace Store::Day7
