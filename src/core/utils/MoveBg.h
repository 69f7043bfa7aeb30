#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

// Slides the tiles of its node's image for ever, in real time.
class MoveBg : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnLoaded() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Image> _img;
    // Tiles a second.
    float _xSpeed = 1;
    float _ySpeed = 1;
};
