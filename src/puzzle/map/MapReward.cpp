/*
 * Fills one reward row from its map and reward, with the title taken from the level name for
 * `unlockLevel`. Exactly one of `doneInfo` and `undoneBtn` is active after `InitInfo`, so a reused
 * row keeps no old state.
 */
#include "puzzle/map/MapReward.h"

#include "economy/RewardItem.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "puzzle/map/MapInfo.h"

namespace Map {

void MapReward::Bind(Engine::Binder& bind) {
    bind.Field("rewardTitle", rewardTitle);
    bind.Field("rewardContent", rewardContent);
    bind.Field("doneInfo", doneInfo);
    bind.Field("undoneBtn", undoneBtn);
}

void MapReward::InitInfo(const MapInfo& map, const MapRewardInfo& reward, bool isDone) {
    rewardTitle->SetParameter("value", map.LevelName(reward.unlockLevel));
    Asset::ShowRewards(*rewardContent, reward.rewardInfos);
    doneInfo->SetActive(isDone);
    undoneBtn->SetActive(!isDone);
}

}  // namespace Map
