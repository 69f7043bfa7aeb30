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
// It covers the screen, so it runs in real time: nothing that stops the game can keep it from closing.
class GetAssetAnim : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Replaces what the popup was showing.
    void OpenAnim(const std::vector<Asset::RewardInfo>& rewards);
    void CloseAnim();

private:
    void OnLoaded() override;
    void OnStart() override;
    // Shrinks the list, a column at a time, until that many rewards fit on the screen.
    void MakeRoomFor(int count);
    void Stamp(Engine::Node& row, int index);

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::Node> title;
    Engine::Ref<Engine::Node> rays;
    Engine::Ref<Engine::Node> list;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Label> closeText;
    // As the template has it.
    Engine::Vec2 listSize;
    Engine::Tween motion;
};

}  // namespace Ui
