/*
 * Paints the sprite's content rectangle, scaled by pixelsPerUnit, and nothing without a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"

namespace Engine {

void SpriteRenderer::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("pixelsPerUnit", pixelsPerUnit);
    bind.Field("blend", blend);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite) return;
    // At 100 pixelsPerUnit, an edge 50 art units out lies 0.5 from the origin.
    const Rect area{sprite->content.min / pixelsPerUnit, sprite->content.max / pixelsPerUnit};
    painter.Quad(sprite->texture, area, sprite->uv, color, blend);
}

}  // namespace Engine
