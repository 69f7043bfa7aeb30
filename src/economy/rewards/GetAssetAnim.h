#pragma once

#include <vector>

#include "economy/RewardInfo.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Ui {

// The popup that stamps received rewards onto the screen one by one, and can be closed once all are there.
// It runs in game time, so whoever has paused the game resumes it before showing a reward.
class GetAssetAnim : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Replaces what the popup was showing.
    void OpenAnim(const std::vector<Asset::RewardInfo>& rewards);
    void CloseAnim();

private:
    void OnStart() override;
    void Stamp(Engine::Node& row, int index);

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::Node> title;
    Engine::Ref<Engine::Node> rays;
    Engine::Ref<Engine::Node> list;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Label> closeText;
    Engine::Tween motion;
};

}  // namespace Ui
