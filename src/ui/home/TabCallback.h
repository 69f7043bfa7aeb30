#pragma once

#include "engine/scene/Component.h"

namespace MainTab {

// What happens when a tab is entered and left. The feature that owns the tab's page sets both.
class TabCallback : public Engine::Component {
public:
    void SetCallback(Engine::Callback play, Engine::Callback back = {}) {
        onPlayCallback = std::move(play);
        onBackCallback = std::move(back);
    }
    const Engine::Callback& OnPlayCallback() const { return onPlayCallback; }
    const Engine::Callback& OnBackCallback() const { return onBackCallback; }

private:
    Engine::Callback onPlayCallback;
    Engine::Callback onBackCallback;
};

}  // namespace MainTab
