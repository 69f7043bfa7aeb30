/*
 * Fills a reward cell from a `RewardInfo` and keeps a copy, which a later tap hands to
 * `AssetManager` to show the detail. `ShowRewards` leaves the pairing of cells with rewards to
 * `Ui::ShowRows` and fills each through `SetRewardItem`.
 */
#include "economy/RewardItem.h"

#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/kit/RowList.h"

using namespace Engine;

namespace Asset {

void RewardItem::Bind(Binder& bind) {
    bind.Optional("iconBg", iconBg);
    bind.Optional("icon", icon);
    bind.Optional("countText", countText);
}

void RewardItem::OnStart() {
    GetNode().Require<Button>().onClick.Add(*this, [this] {
        // Empty until `SetRewardItem` has run, and a tap then does nothing.
        if (rewardInfo) AssetManager::Instance()->CheckAssetDetail(*rewardInfo);
    });
}

void RewardItem::SetRewardItem(const RewardInfo& info) {
    rewardInfo = info;
    const RewardPictures pictures = AssetManager::Instance()->GetAssetIcon(info);
    // Each part is bound as optional, so a template may leave it out.
    if (iconBg) iconBg->sprite = pictures.background;
    if (icon) icon->sprite = pictures.icon;
    if (countText) countText->SetText("x" + std::to_string(info.rewardNum));
}

void ShowRewards(Node& list, const std::vector<RewardInfo>& rewards) {
    Ui::ShowRows<RewardItem>(list, "Ui/RewardItem", rewards,
                             [](RewardItem& cell, const RewardInfo& reward) { cell.SetRewardItem(reward); });
}

}  // namespace Asset
