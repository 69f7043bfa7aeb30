#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"

namespace Engine {

// Shows a sprite in the node's rectangle. Without a sprite it shows nothing, and can still take touches.
class Image : public Graphic {
public:
    // `Fit` keeps the proportions, except that a sprite with slice borders stretches between them. `Cover`
    // keeps them too, and crops what sticks out.
    enum class Mode { Fit, Stretch, Cover, Tile };
    // The edge from which a partly filled image grows.
    enum class FillFrom { Left, Right, Bottom, Top };

    void Bind(Binder& bind) override;
    void Paint(Painter& outer) override;
    // Gives the node the size that the sprite was drawn at.
    void SetNativeSize();

    const Sprite* sprite = nullptr;
    Mode mode = Mode::Fit;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    // The size of slice borders and of tiles: units of the node to one art unit.
    float artScale = 1;
    // Shifts the tiles, in tiles.
    Vec2 tileOffset;
    Blend blend = Blend::Normal;

private:
    Rect FilledPart(Rect area) const;
    void PaintSliced(Painter& painter, const Rect& area) const;
    void PaintTiled(Painter painter, const Rect& area) const;
};

}  // namespace Engine
