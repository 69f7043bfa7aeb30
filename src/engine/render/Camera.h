#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// A view of the world, centred on its node. Of the active cameras, the one of the highest priority shows.
class Camera : public Component {
public:
    void Bind(Binder& bind) override;

    // These two go through the view that is on the screen, whichever camera gives it.
    static Vec2 WorldToScreen(Vec2 worldPoint);
    static Vec2 ScreenToWorld(Vec2 screenPoint);

    // Half the height of the view, in world units.
    float orthographicSize = 10;
    int priority = 0;
    // Real seconds that the view takes to come over from another camera that stays active.
    float blendTime = 0;
    Color background = Color::Hex(0x241D45);

protected:
    void OnCreate() override;
};

}  // namespace Engine
