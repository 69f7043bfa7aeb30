#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Ui {

// A bar that fills in game time over a building at work, and then deactivates itself.
class Progress : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Without a callback, the one given last runs again.
    void SetProgress(float time, Engine::Callback callback = {});
    float GetProgress() const;
    void StopProgress();

private:
    Engine::Ref<Engine::Image> progress;
    Engine::Callback finishCallback;
};

}  // namespace Ui
