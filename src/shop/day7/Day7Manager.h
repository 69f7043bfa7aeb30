#pragma once

#include <map>
#include <set>

#include "core/Singleton.h"
#include "shop/day7/Day7Tasks.h"

namespace Store::Day7 {

class Day7DialogView;

// The seven-day event: each of the first days of play unlocks tasks, a claimed task earns activity points,
// and the points unlock milestones. Which days are unlocked, and whether the event is over, is settled in
// `Init`.
class Day7Manager : public Singleton<Day7Manager> {
public:
    // The ids of the tasks that can be claimed, by day id and tab id.
    using Tips = std::map<std::string, std::map<std::string, std::set<std::string>>>;

    void Bind(Engine::Binder& bind) override;
    // After the daily offers, whose day table it reads.
    void Init();

    // Reports from the rest of the game; without a running event they change nothing. `value` is the day of a
    // check-in or the level of the soldiers counted, and the reports on soldiers give a total.
    static void AddDay7TaskProgress(Day7TaskType taskType, std::string_view value, int addProgress);
    static void AddDay7TaskProgress(GameData::MapItem map);
    // Reports the totals that change when a soldier reaches this level, if any do.
    static void ReportSoldierLevel(int level);

    // Today's number in the day table, or 0.
    int TodayValue() const { return todayValue; }
    bool TaskIsFinish(const std::string& taskId) const { return tasks.IsFinished(taskId); }
    void AddFinishTaskIdData(Day7TaskData& task);

    int ActivityLevelNum() const { return activityLevelNum; }
    void AddActivityLevelNum(int add);
    // From 0 to 1, with an equal share for each milestone however many points it takes.
    float CalculateActivityLevelProgressValue() const;
    bool ActivityLevelRewardIsReceived(const std::string& id) const;
    void AddReceivedActivityLevelRewardId(const std::string& id);

    const Tips& TipsData() const { return tipsData; }
    void AddActivityLevelTipData(const std::string& id);
    void RemoveActivityLevelTipData(const std::string& id);

    void ShowDay7DialogView();
    void HideDay7DialogView();
    bool IsOpenDetail() const;

private:
    void InitData();
    void AddTipsData(const Day7TaskData& task);
    void RemoveTipsData(const Day7TaskData& task);
    void RefreshHomeTip();

    std::string day7Data;
    Engine::Ref<Day7DialogView> day7DialogView;
    Engine::Ref<Engine::Node> entrance;

    Day7DataOS data;
    Day7Tasks tasks;
    bool isEnd = false;
    int todayValue = 0;
    int activityLevelNum = 0;
    std::vector<std::string> receivedActivityLevelRewardId;
    Tips tipsData;
    int tipSumNum = 0;
    std::set<std::string> activityLevelTipsData;
};

}  // namespace Store::Day7
