/*
 * Shows one task of the event and lets the player claim it. `Init` points the cell at a task that
 * the event owns, so the task must outlive its time on show, and fills in the title, state and
 * rewards. A claim pays the rewards, marks the task through the manager, redraws the state and
 * then adds the activity points.
 */
#include "shop/day7/Day7TaskItemView.h"

#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "engine/base/Enum.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shop/day7/Day7Manager.h"

using namespace Engine;

namespace Store::Day7 {

namespace {

constexpr int kPointsPerTask = 2;

}  // namespace

void Day7TaskItemView::Bind(Binder& bind) {
    bind.Field("titleTv", titleTv);
    bind.Field("progressTv", progressTv);
    bind.Field("progressIv", progressIv);
    bind.Field("rewardContent", rewardContent);
    bind.Field("receiveGo", receiveGo);
    bind.Field("incompleteGo", incompleteGo);
    bind.Field("receivedGo", receivedGo);
    bind.Action("ReceiveTaskReward", &Day7TaskItemView::ReceiveTaskReward);
}

void Day7TaskItemView::Init(Day7TaskData& task) {
    data = &task;
    ShowTitle();
    RefreshStateUi();
    Asset::ShowRewards(*rewardContent, task.rewards);
}

void Day7TaskItemView::ShowTitle() {
    titleTv->SetTerm("sevenDay/task/title/" + std::string(EnumName(data->type)));
    titleTv->SetParameter("1", data->taskValue);
    // Parameter "1" is the task's value for every type, while "0" depends on the type. The map's
    // number starts at 0 and the title counts from 1, so map 0 reads as chapter 1.
    switch (data->type) {
        case Day7TaskType::CheckIn:
            return titleTv->SetParameter("0", data->taskValue);
        case Day7TaskType::ChapterClearance:
            return titleTv->SetParameter("0", static_cast<int>(data->taskMap) + 1);
        default:
            return titleTv->SetParameter("0", data->taskTarget);
    }
}

void Day7TaskItemView::RefreshStateUi() {
    // A received task shows its full target because its saved progress is deleted on the claim and
    // not loaded again at the next start. Without this, a claimed task with a target of 3 would
    // read 0/3 after a restart.
    const int progress = data->isReceived ? data->taskTarget : data->taskProgress;
    progressTv->SetText(std::to_string(progress) + "/" + std::to_string(data->taskTarget));
    progressIv->fillAmount = static_cast<float>(progress) / data->taskTarget;
    receivedGo->SetActive(data->isReceived);
    receiveGo->SetActive(data->IsClaimable());
    incompleteGo->SetActive(progress < data->taskTarget);
}

void Day7TaskItemView::ReceiveTaskReward() {
    if (!data->IsClaimable()) return;
    const auto manager = Day7Manager::Instance();
    Asset::AssetManager::Instance()->GetRewardList(data->rewards, true);
    // This sets `isReceived`, which `RefreshStateUi` reads, so the redraw has to come after it.
    manager->AddFinishTaskIdData(*data);
    RefreshStateUi();
    manager->AddActivityLevelNum(kPointsPerTask);
}

}  // namespace Store::Day7
