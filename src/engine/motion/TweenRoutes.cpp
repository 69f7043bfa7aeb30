// The tweens that go through a row of points: paths, punches and shakes.

#include "engine/base/Service.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace Engine::Tweens {
namespace {

// Shakes are only for show, so they leave the game's random numbers alone.
struct ShakeRandom : RandomStream {};

// Goes through `offsets` from the start value, a stroke to each, and with a last stroke back.
Tween Swing(Node& node, Vec2 Placement::*property, Vec2 strength, std::vector<Vec2> offsets, float seconds) {
    // The added zeros make the swing begin and end at the start value. They also leave at least
    // one stroke when `offsets` is empty, so `strokes - 1` below can't wrap around.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    const auto motion = [=, &node](bool) -> Apply {
        // The start value is read when the tween begins, not when it is made. The flag for
        // relative tweens is ignored, as offsets are relative anyway.
        return [=, &node, start = node.GetPlacement().*property](float t) {
            const size_t strokes = offsets.size() - 1;
            // The whole part picks the stroke and the rest is the way through it: with 3 strokes,
            // t = 0.5 gives 1.5, halfway through stroke 1. The clamp keeps an ease that overshoots
            // from indexing outside the offsets.
            const float place = Clamp01(t) * strokes;
            // At t = 1 the place equals the number of strokes, so the last stroke is held and
            // shown at its full way.
            const size_t stroke = std::min(static_cast<size_t>(place), strokes - 1);
            const Vec2 offset =
                Lerp(offsets[stroke], offsets[stroke + 1], Eased(Ease::OutQuad, place - stroke));
            // Read anew at each step, so that whatever else changes the placement, even the other
            // axis of this property, is kept.
            Placement placement = node.GetPlacement();
            if (strength.x != 0) (placement.*property).x = start.x + offset.x * strength.x;
            if (strength.y != 0) (placement.*property).y = start.y + offset.y * strength.y;
            node.SetPlacement(placement);
        };
    };
    // Each stroke is eased by itself; the default ease on top would crowd the strokes into the
    // beginning.
    return Custom(node, seconds, motion).Ease(Ease::Linear);
}

float Fading(int stroke, int strokes) { return 1 - static_cast<float>(stroke) / strokes; }

// Gives one offset fewer than `vibrations`, as `Swing` adds the stroke back. With 4 vibrations and
// elasticity 0.5 the offsets are 1, -0.375 and 0.5. Fewer than 2 vibrations still go out and back.
std::vector<Vec2> PunchOffsets(int vibrations, float elasticity) {
    std::vector<Vec2> offsets{{1, 1}};
    for (int i = 1; i < vibrations - 1; ++i)
        offsets.push_back(Vec2{1, 1} * Fading(i, vibrations) * (i % 2 == 0 ? 1 : -elasticity));
    return offsets;
}

// Uses up the distance leg by leg: with legs of 3 and 4, a distance of 5 ends 2 into the second.
// Legs of no length are passed over, and a distance beyond the last point stays on it.
Vec2 PointAlong(Vec2 from, const std::vector<Vec2>& points, float distance) {
    for (const Vec2 point : points) {
        const float leg = Distance(from, point);
        if (distance < leg) return MoveTowards(from, point, distance);
        distance -= leg;
        from = point;
    }
    return from;
}

}  // namespace

Tween Path(Node& node, std::vector<Vec2> points, float seconds) {
    return Custom(node, seconds, [&node, points = std::move(points)](bool) -> Apply {
        const Vec2 start = node.Position();
        Vec2 end = start;
        float length = 0;
        // `std::exchange` answers the previous point while moving `end` on to this one, so each
        // leg is measured once and `end` finishes on the last point. Without points it stays at
        // the start.
        for (const Vec2 point : points) length += Distance(std::exchange(end, point), point);
        // From t = 1 on the last point is set exactly, free of rounding in the summed length.
        return
            [=, &node](float t) { node.SetPosition(t >= 1 ? end : PointAlong(start, points, length * t)); };
    });
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrations, float elasticity) {
    return Swing(node, &Placement::scale, punch, PunchOffsets(vibrations, elasticity), seconds);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrations, float elasticity) {
    return Swing(node, &Placement::position, punch, PunchOffsets(vibrations, elasticity), seconds);
}

// The directions are drawn when the tween is made, so playing it again repeats the same shake.
Tween Shake(Node& node, Vec2 strength, float seconds, int vibrations, float randomness) {
    RandomStream& random = Service<ShakeRandom>();
    std::vector<Vec2> offsets;
    float degrees = random.Range(0.0f, 360.0f);
    for (int i = 0; i < vibrations - 1; ++i) {
        offsets.push_back(Vec2{Fading(i, vibrations), 0}.Rotated(degrees));
        // With a randomness of 90, the next stroke points 90 to 270 degrees away from this one.
        degrees += 180 + random.Range(-randomness, randomness);
    }
    return Swing(node, &Placement::position, strength, std::move(offsets), seconds);
}

}  // namespace Engine::Tweens
