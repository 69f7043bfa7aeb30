#pragma once

#include <optional>

#include "economy/RewardInfo.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Asset {

// The cell that shows one reward. A tap on it tells what the reward is.
class RewardItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void SetRewardItem(const RewardInfo& info);

    std::optional<RewardInfo> rewardInfo;

private:
    void OnStart() override;

    Engine::Ref<Engine::Image> iconBg;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> countText;
};

// Fills a list with a cell for each reward.
void ShowRewards(Engine::Node& list, const std::vector<RewardInfo>& rewards);

}  // namespace Asset
