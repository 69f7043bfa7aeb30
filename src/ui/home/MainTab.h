#pragma once

#include "engine/scene/Component.h"

namespace MainTab {

// The tab bar of the home screen. One tab is always selected, and only its page is active.
class MainTab : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnStart() override;
    void SwitchTab(bool isOn, int index);
    void SetSelected(int index, bool isSelected);

    Engine::Ref<Engine::Node> tabParent;
    std::vector<Engine::Ref<Engine::Node>> pageList;
    // -1 until the first frame.
    int current = -1;
};

}  // namespace MainTab
