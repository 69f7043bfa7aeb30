#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/motion/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class Node;
}  // namespace Engine

// Makes tweens. The first argument owns the tween, and times are in seconds:
//
//     Tweens::Scale(card, 1, 0.5f).Ease(Ease::OutBack).RealTime().OnComplete([this] { Reveal(); });
//     Tweens::Sequence(*this).Append(Tweens::MoveY(tip, 160, 0.2f)).Join(Tweens::Fade(text, 1, 0.2f));
namespace Engine::Tweens {

// The anchored position.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween WorldMove(Node& node, Vec2 to, float seconds);
Tween WorldMoveX(Node& node, float to, float seconds);
Tween WorldMoveY(Node& node, float to, float seconds);
// From where the node is through points of the world, evenly by distance.
Tween Path(Node& node, std::vector<Vec2> points, float seconds);

Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
// All the way to the given degrees, however many turns that is.
Tween Rotate(Node& node, float to, float seconds);
Tween Size(Node& node, Vec2 to, float seconds);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);

// These three end where they began, and leave alone an axis of strength 0. A punch goes out and back in
// `vibrations` strokes; `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrations = 2, float elasticity = 0);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrations = 2, float elasticity = 0);
// Fades out. Each stroke goes opposite to the one before, give or take `randomness` degrees.
Tween Shake(Node& node, Vec2 strength, float seconds, int vibrations = 10, float randomness = 90);

Tween Sequence(const Object& owner);

// Shows a change at an eased fraction of its way.
using Apply = std::function<void(float)>;
// Runs when a tween first begins, to capture where it starts.
using Motion = std::function<Apply(bool isRelative)>;
Tween Custom(const Object& owner, float seconds, Motion motion);

// Any float, Vec2 or Color, from what `get` answers when the tween begins.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Value(const Object& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Custom(owner, seconds, [=](bool isRelative) -> Apply {
        const T from = get();
        const T end = isRelative ? from + to : to;
        return [=](float t) { set(t == 1 ? end : Lerp(from, end, t)); };
    });
}

// A variable that lasts as long as the owner.
template <class T>
Tween Value(const Object& owner, T& value, std::type_identity_t<T> to, float seconds) {
    return Value(
        owner, [&value] { return value; }, [&value](const T& now) { value = now; }, to, seconds);
}

// All that the object owns; for a node, all that its components own too. A part of a sequence belongs to the
// sequence.
void Kill(const Object& owner);
void Kill(std::string_view id);
void Complete(std::string_view id);
// The living tweens, playing or not.
int Count();

}  // namespace Engine::Tweens
