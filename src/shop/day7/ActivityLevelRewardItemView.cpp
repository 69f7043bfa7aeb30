/*
 * Shows one milestone and handles a tap on it. Init fills in the fixed parts and leaves the
 * changing ones to RefreshStateUi, which runs again on activityLevelNumChangeAction and after a
 * claim. The two flags that it sets decide what ReceiveReward does with a tap.
 */
#include "shop/day7/ActivityLevelRewardItemView.h"

#include "core/BaseAction.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shop/day7/Day7Manager.h"

using namespace Engine;
using Asset::AssetManager;

namespace Store::Day7 {

void ActivityLevelRewardItemView::Bind(Binder& bind) {
    bind.Field("clickBtn", clickBtn);
    bind.Field("iconBg", iconBg);
    bind.Field("iconIv", iconIv);
    bind.Field("numTv", numTv);
    bind.Field("activityLevelNumTv", activityLevelNumTv);
    bind.Field("tipGo", tipGo);
    bind.Field("receivedGo", receivedGo);
}

void ActivityLevelRewardItemView::Init(const ActivityLevelRewardData& milestone) {
    data = &milestone;
    const auto [background, icon] = AssetManager::Instance()->GetAssetIcon(milestone.reward);
    iconBg->sprite = background;
    iconIv->sprite = icon;
    numTv->SetText("x" + std::to_string(milestone.reward.rewardNum));
    activityLevelNumTv->SetText(std::to_string(milestone.needActivityLevelNum));
    RefreshStateUi();
    BaseAction::activityLevelNumChangeAction.Add(*this, [this] { RefreshStateUi(); });
    clickBtn->onClick.Add(*this, [this] { ReceiveReward(); });
}

void ActivityLevelRewardItemView::RefreshStateUi() {
    const auto manager = Day7Manager::Instance();
    isReceivedReward = manager->ActivityLevelRewardIsReceived(data->id);
    // At most one flag is true. If 60 points are needed, 50 set neither, 60 make the cell
    // claimable, and after the claim only isReceivedReward holds.
    isCanReceiveReward = !isReceivedReward && manager->ActivityLevelNum() >= data->needActivityLevelNum;
    receivedGo->SetActive(isReceivedReward);
    tipGo->SetActive(isCanReceiveReward);
    // Keeps the manager's tips in step with the cell's own mark.
    isCanReceiveReward ? manager->AddActivityLevelTipData(data->id)
                       : manager->RemoveActivityLevelTipData(data->id);
}

void ActivityLevelRewardItemView::ReceiveReward() {
    if (isReceivedReward) return;
    if (!isCanReceiveReward) return AssetManager::Instance()->CheckAssetDetail(data->reward);
    AssetManager::Instance()->GetRewardList(data->reward, true);
    // The id has to be recorded before the refresh, which asks the manager again and would
    // otherwise still find the milestone claimable.
    Day7Manager::Instance()->AddReceivedActivityLevelRewardId(data->id);
    RefreshStateUi();
}

}  // namespace Store::Day7
