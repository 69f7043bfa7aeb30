#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// What images, sprites and labels share: a colour, and whether their rectangle takes touches.
class Graphic : public Visual {
public:
    void Bind(Binder& bind) override;
    bool Catches(Vec2 localPoint) const override;

    Color color;
    bool takesTouches = false;
};

}  // namespace Engine
