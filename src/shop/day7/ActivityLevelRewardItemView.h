#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Store::Day7 {

struct ActivityLevelRewardData;

// The cell of one milestone. A tap claims it once its points are reached, and until then tells what it holds.
class ActivityLevelRewardItemView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    // Once in a launch. The cell keeps a pointer to the milestone.
    void Init(const ActivityLevelRewardData& milestone);

private:
    void RefreshStateUi();
    void ReceiveReward();

    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<Engine::Image> iconBg;
    Engine::Ref<Engine::Image> iconIv;
    Engine::Ref<Engine::Label> numTv;
    Engine::Ref<Engine::Label> activityLevelNumTv;
    Engine::Ref<Engine::Node> tipGo;
    Engine::Ref<Engine::Node> receivedGo;

    const ActivityLevelRewardData* data = nullptr;
    bool isReceivedReward = false;
    bool isCanReceiveReward = false;
};

}  // namespace Store::Day7
