#pragma once

#include "engine/scene/Component.h"

namespace Factory {

// On the root of a base map: how far the camera may be panned over it, as positions in the world.
class LevelConfig : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    void Init();

private:
    void OnStart() override;

    bool isSetCameraOffset = false;
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
};

}  // namespace Factory
