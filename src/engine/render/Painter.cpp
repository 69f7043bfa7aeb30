/*
 * Turns quads given in a node's own space into coloured, clipped polygons in a DrawList. Within
 * and ClippedTo return changed copies, so the caller's painter keeps its own transform and clip.
 * Both Draw overloads work out a rectangle and hand it to Quad, which places, records, tints and
 * cuts it.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

// A quad gains at most one corner from each edge that cuts it.
struct Polygon {
    // Four corners, and one more from each of the four sides of the clip, make eight.
    std::array<Vertex, 8> corners;
    size_t count = 0;
};

// Keeps the side of a line where `Dot(position, inward) >= limit`.
Polygon Cut(const Polygon& polygon, Vec2 inward, float limit) {
    Polygon kept;
    const auto keep = [&](const Vertex& corner) {
        if (kept.count < kept.corners.size()) kept.corners[kept.count++] = corner;
    };
    // Goes round the edges in order, keeping an inner start and then the crossing, so the kept
    // corners still run round the outline.
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = Dot(from.position, inward) - limit;
        const float toDepth = Dot(to.position, inward) - limit;
        if (fromDepth >= 0) keep(from);
        if ((fromDepth < 0) == (toDepth < 0)) continue;
        // The depths have opposite signs or one is zero, so the divisor is not zero. From depth 3
        // to depth -1, t is 3 / 4.
        const float t = fromDepth / (fromDepth - toDepth);
        // The colour needs no blending, since Quad gives all four corners the same one.
        keep({Lerp(from.position, to.position, t), from.color, Lerp(from.uv, to.uv, t)});
    }
    return kept;
}

std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto channel = [&](float value) {
        // The value is never negative, so adding a half rounds it to nearest.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);
    };
    // Additive quads get alpha 0, so a premultiplied blend adds their colour and leaves what is
    // behind at full strength. White at alpha 0.5 gives 128 in each colour channel, and 128 or 0
    // as alpha.
    return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

Painter Painter::Within(const Affine& inner) const {
    Painter painter = *this;
    painter.toScreen = toScreen * inner;
    return painter;
}

Painter Painter::ClippedTo(const Rect& area) const {
    Painter painter = *this;
    // The clip stays an upright rectangle: for a turned area it is the box around it.
    painter.state.clip = state.clip.Intersection(toScreen.Bounds(area));
    return painter;
}

void Painter::Quad(Texture* texture, const Rect& area, const Rect& uv, Color color, Blend blend) {
    const Rect bounds = toScreen.Bounds(area);
    const Rect& clip = state.clip;
    if (color.a <= 0) return;
    const std::array<Vec2, 4> points{toScreen.Point(area.min), toScreen.Point({area.max.x, area.min.y}),
                                     toScreen.Point(area.max), toScreen.Point({area.min.x, area.max.y})};
    // Recorded before the clip is tested, so quads wholly outside it are in the record too.
    if (record) record->push_back({points, clip, color * state.tint, blend});
    if (!bounds.Overlaps(clip)) return;

    const auto bytes = Premultiplied(color * state.tint, blend);
    const Vertex corners[] = {{points[0], bytes, uv.min},
                              {points[1], bytes, {uv.max.x, uv.min.y}},
                              {points[2], bytes, uv.max},
                              {points[3], bytes, {uv.min.x, uv.max.y}}};
    if (clip.Contains(bounds)) return list->Add(state.sort, texture, corners);

    // Cut here rather than by the graphics card, so that a mask doesn't break a batch.
    Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, 4};
    // The far sides are cut with the direction and limit both negated: -x >= -max.x means x <=
    // max.x.
    polygon = Cut(Cut(polygon, {1, 0}, clip.min.x), {-1, 0}, -clip.max.x);
    polygon = Cut(Cut(polygon, {0, 1}, clip.min.y), {0, -1}, -clip.max.y);
    if (polygon.count >= 3) list->Add(state.sort, texture, {polygon.corners.data(), polygon.count});
}

void Painter::Draw(const Sprite& sprite, Color color, Blend blend) {
    Quad(sprite.texture, sprite.content, sprite.uv, color, blend);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color, Blend blend) {
    // The bounds are what fills the area, so content smaller than them keeps its margin. At scale
    // 2, content that starts 10 inside the bounds starts 20 inside the area.
    const Vec2 scale = area.Size() / sprite.Size();
    const auto place = [&](Vec2 point) { return area.min + (point - sprite.bounds.min) * scale; };
    Quad(sprite.texture, {place(sprite.content.min), place(sprite.content.max)}, sprite.uv, color, blend);
}

}  // namespace Engine
