/*
 * Paints a sprite into its node's rectangle: tiled, stretched, cut into nine pieces by its
 * borders, or scaled whole. Paint clips to the filled part first, so that a partly filled image is
 * cut off and not squeezed. Tile and Stretch are settled before the slice is looked at, so borders
 * count only in the other modes.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"

namespace Engine {

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("mode", mode);
    bind.Field("fillAmount", fillAmount);
    bind.Field("fillFrom", fillFrom);
    bind.Field("artScale", artScale);
    bind.Field("blend", blend);
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->Size());
}

void Image::Paint(Painter& outer) {
    const Rect area = GetNode().LocalRect();
    if (!sprite || fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    // Cover is clipped even when full, as its sprite may reach beyond the area.
    Painter painter = fillAmount < 1 || mode == Mode::Cover ? outer.ClippedTo(FilledPart(area)) : outer;

    if (mode == Mode::Tile) return PaintTiled(painter.ClippedTo(area), area);
    if (mode == Mode::Stretch) return painter.Draw(*sprite, area, color, blend);
    if (sprite->slice != Insets{}) return PaintSliced(painter, area);
    // For a sprite of 100 by 100 in an area of 200 by 100 the ratios are 2 and 1: Fit draws it at
    // 100 by 100, Cover at 200 by 200.
    const Vec2 room = area.Size() / sprite->Size();
    const float scale = mode == Mode::Fit ? std::min(room.x, room.y) : std::max(room.x, room.y);
    painter.Draw(*sprite, Rect::Around(area.Centre(), sprite->Size() * scale), color, blend);
}

Rect Image::FilledPart(Rect area) const {
    // The empty share comes off the side opposite to fillFrom: a width of 200 filled to 0.25 from
    // the left keeps its left 50.
    const Vec2 empty = area.Size() * (1 - Clamp01(fillAmount));
    switch (fillFrom) {
        case FillFrom::Left:
            area.max.x -= empty.x;
            break;
        case FillFrom::Right:
            area.min.x += empty.x;
            break;
        case FillFrom::Bottom:
            area.max.y -= empty.y;
            break;
        case FillFrom::Top:
            area.min.y += empty.y;
            break;
    }
    return area;
}

void Image::PaintSliced(Painter& painter, const Rect& area) const {
    const Vec2 low{sprite->slice.left, sprite->slice.bottom};
    const Vec2 high{sprite->slice.right, sprite->slice.top};
    // Borders that don't fit shrink on both axes, so that round corners stay round.
    float scale = artScale;
    // Borders of 30 and 30 in a width of 40 bring the scale down to 2/3, so each takes 20 and the
    // middle column vanishes. The test avoids a division by zero.
    if (low.x + high.x > 0) scale = std::min(scale, area.Size().x / (low.x + high.x));
    if (low.y + high.y > 0) scale = std::min(scale, area.Size().y / (low.y + high.y));

    const Rect& uv = sprite->uv;
    const Vec2 uvPerUnit = uv.Size() / sprite->Size();
    // Both arrays hold the same four lines, one in the node and one in the texture, so one index
    // picks a piece and its part of the sprite. Only the node's borders are scaled.
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvCuts[] = {uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect piece = cell(cuts);
            if (piece.Size().x > 0 && piece.Size().y > 0)
                painter.Quad(sprite->texture, piece, cell(uvCuts), color, blend);
        }
    }
}

void Image::PaintTiled(Painter painter, const Rect& area) const {
    const Vec2 tile = sprite->Size() * artScale;
    // A tile without extent would keep the loops below from advancing.
    if (tile.x <= 0 || tile.y <= 0) return;
    // Only the fraction of the offset counts: 1.25 starts a quarter of a tile before the area's
    // corner, and -0.25 three quarters. The start is never past the corner, so no gap opens there,
    // and the caller's clip trims what sticks out.
    const Vec2 first =
        area.min - tile * (tileOffset - Vec2{std::floor(tileOffset.x), std::floor(tileOffset.y)});
    for (float y = first.y; y < area.max.y; y += tile.y) {
        for (float x = first.x; x < area.max.x; x += tile.x)
            painter.Draw(*sprite, {{x, y}, Vec2{x, y} + tile}, color, blend);
    }
}

}  // namespace Engine
