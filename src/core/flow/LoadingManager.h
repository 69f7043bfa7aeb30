#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Manager {

// The loading screen: makes the settings of the launch and brings in the main scene behind a progress bar.
class LoadingManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnStart() override;
    Engine::Routine LoadMainScene();
    void ShowProgress(float share);

    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Label> progressText;
};

}  // namespace Manager
