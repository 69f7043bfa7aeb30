/*
 * Maps the event's table onto its structs, from days through tabs to tasks, with the milestones
 * beside them, and checks two rules on the way.
 */
#include "shop/day7/Day7DataOS.h"

#include "engine/records/Record.h"

using Engine::Record;

namespace Store::Day7 {

void Day7TaskData::Fields(Record& record) {
    record.Field("taskId", taskId);
    record.Field("type", type);
    record.Field("taskTarget", taskTarget);
    record.Field("taskValue", taskValue);
    record.Field("taskMap", taskMap);
    record.Field("rewards", rewards);
    // With a target of 0, IsClaimable would hold before any progress was made.
    record.Require(taskTarget > 0, "a task needs a target");
}

void Day7TabData::Fields(Record& record) {
    record.Field("tabId", tabId);
    record.Field("tabType", tabType);
    record.Field("taskData", taskData);
}

void Day7DateData::Fields(Record& record) {
    record.Field("dateId", dateId);
    record.Field("day", day);
    record.Field("tabData", tabData);
    // Day7DialogView opens a day at tab index 0 without checking that there is one.
    record.Require(!tabData.empty(), "a day needs a tab");
}

void ActivityLevelRewardData::Fields(Record& record) {
    record.Field("id", id);
    record.Field("reward", reward);
    record.Field("needActivityLevelNum", needActivityLevelNum);
}

void Day7DataOS::Fields(Record& record) {
    record.Field("dateData", dateData);
    record.Field("activityLevelRewardData", activityLevelRewardData);
}

}  // namespace Store::Day7
