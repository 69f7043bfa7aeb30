/*
 * Lays out pictures on a staggered grid once, at creation, and afterwards only draws the stored
 * result. Each grid point is shifted at random, dropped if it falls in a clearing, and otherwise
 * given a size and a picture. All chance comes from one seeded stream, so the order of the draws
 * is part of the result.
 */
#include "base/map/Scenery.h"

#include "engine/platform/Random.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Factory::Map {
namespace {

// How far a picture strays from its place in the grid, as a share of the spacing.
constexpr float kStray = 0.3f;
constexpr float kSmallest = 0.85f;
constexpr float kLargest = 1.15f;

}  // namespace

void Scenery::Bind(Binder& bind) {
    bind.Field("sprites", sprites);
    bind.Field("clearings", clearings);
    bind.Field("spacing", spacing);
    bind.Field("pixelsPerUnit", pixelsPerUnit);
    bind.Field("seed", seed);
}

void Scenery::OnCreate() {
    RandomStream random(seed);
    const Rect area = GetNode().LocalRect();
    bool isShifted = false;
    // Every other row starts half a step in, which hides the grid. The spacing must be above zero,
    // or the loops would not end.
    for (float y = area.min.y; y < area.max.y; y += spacing, isShifted = !isShifted) {
        for (float x = area.min.x + (isShifted ? spacing / 2 : 0); x < area.max.x; x += spacing) {
            // With a spacing of 4 a picture strays up to 1.2 along each axis, so neighbours in a
            // row stay at least 1.6 apart.
            const Vec2 place =
                Vec2{x, y} + Vec2{random.Range(-kStray, kStray), random.Range(-kStray, kStray)} * spacing;
            const auto covers = [&](const Node* clearing) {
                return clearing->WorldRect().Contains(GetNode().ToWorld(place));
            };
            // Tests the picture's place, not its extent. A dropped place has used two draws
            // instead of four, so changing a clearing also changes the pictures laid after it.
            if (std::ranges::any_of(clearings, covers)) continue;
            // Dividing turns pixels into units: at 64 to a unit, a picture 128 pixels high comes
            // out 1.7 to 2.3 units high.
            const float scale = random.Range(kSmallest, kLargest) / pixelsPerUnit;
            props.push_back({sprites.at(random.Range(0, static_cast<int>(sprites.size()))),
                             Affine::From(place, 0, {scale, scale})});
        }
    }
    // Rows were laid from the lowest y up, but the highest must be painted first for lower ones to
    // overlap it. Equal heights keep their laying order.
    std::ranges::stable_sort(props, std::greater<>(),
                             [](const Prop& prop) { return prop.placement.origin.y; });
}

void Scenery::Paint(Painter& painter) {
    for (const Prop& prop : props) painter.Within(prop.placement).Draw(*prop.sprite, kWhite);
}

}  // namespace Factory::Map
