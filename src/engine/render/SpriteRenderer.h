#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"

namespace Engine {

// Shows a sprite with its origin on the node, whatever the node's rectangle.
class SpriteRenderer : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Paint(Painter& painter) override;

    const Sprite* sprite = nullptr;
    // Art units to one unit of the node.
    float pixelsPerUnit = 1;
    Blend blend = Blend::Normal;
};

}  // namespace Engine
