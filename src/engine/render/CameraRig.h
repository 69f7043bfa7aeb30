#pragma once

#include <vector>

#include "engine/render/Camera.h"

namespace Engine {

// Picks the camera that shows, and blends the view when that changes.
class CameraRig {
public:
    void Add(Camera& camera) { cameras.emplace_back(camera); }
    void Advance();

    // Null when no camera is active; the world is then not drawn.
    Camera* Shown() const;
    // From the world to screen points.
    Affine ToScreen() const;

private:
    struct Framing {
        Vec2 centre;
        float size = 1;
    };

    Framing Current() const;

    std::vector<Ref<Camera>> cameras;
    // As of the last frame.
    Ref<Camera> lastCamera;
    Framing lastFraming;
    Framing blendStart;
    float blended = 1;
};

}  // namespace Engine
