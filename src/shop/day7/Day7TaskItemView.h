#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Store::Day7 {

struct Day7TaskData;

// The cell of one task: what it asks, how far it has come, and its claim. Cells are reused from tab to tab.
class Day7TaskItemView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void Init(Day7TaskData& task);

private:
    void ShowTitle();
    void RefreshStateUi();
    void ReceiveTaskReward();

    Engine::Ref<Engine::Label> titleTv;
    Engine::Ref<Engine::Label> progressTv;
    Engine::Ref<Engine::Image> progressIv;
    Engine::Ref<Engine::Node> rewardContent;
    Engine::Ref<Engine::Node> receiveGo;
    Engine::Ref<Engine::Node> incompleteGo;
    Engine::Ref<Engine::Node> receivedGo;

    Day7TaskData* data = nullptr;
};

}  // namespace Store::Day7
