/*
 * Makes tweens by pairing a way to read a value with a way to write it, and finds them again by
 * owner or id. The makers all end in `Custom`, which adds the tween to the one `TweenPlayer` that
 * the service holds. Start values are read when a tween begins, so settings chained onto a new
 * tween still count. Killing, completing and counting ask the same player for a snapshot of its
 * living tweens, then act through their handles.
 */
#include "engine/motion/Tweens.h"

#include "engine/base/Service.h"
#include "engine/motion/TweenPlayer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace Engine::Tweens {
namespace {

// A vector that a node has.
struct Property {
    // Both must concern the same vector, since `Axis` writes back through `set` what it read
    // through `get`.
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kWorld{&Node::Position, &Node::SetPosition};
constexpr Property kScale{&Node::Scale, &Node::SetScale};
constexpr Property kSize{&Node::Size, &Node::SetSize};

// The bound functions keep a bare pointer to the node. That holds because the node also owns the
// tween, which ends with it.
Tween Both(Node& node, Property property, Vec2 to, float seconds) {
    return Value(node, std::bind_front(property.get, &node), std::bind_front(property.set, &node), to,
                 seconds);
}

Tween Axis(Node& node, Property property, float Vec2::*axis, float to, float seconds) {
    const auto get = [=, &node] { return (node.*property.get)().*axis; };
    const auto set = [=, &node](float value) {
        // The vector is read again at each step and only one axis replaced: at (10, 50), an x of
        // 12 writes (12, 50). So `MoveX` and `MoveY` can run on one node at the same time.
        Vec2 both = (node.*property.get)();
        both.*axis = value;
        (node.*property.set)(both);
    };
    return Value(node, get, set, to, seconds);
}

std::vector<Tween> WithId(std::string_view id) {
    // An empty id finds nothing, rather than every tween that was given none.
    return Service<TweenPlayer>().Where([&](const Playback& p) { return !id.empty() && p.id == id; });
}

}  // namespace

Tween Move(Node& node, Vec2 to, float seconds) { return Both(node, kAnchored, to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return Axis(node, kAnchored, &Vec2::x, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return Axis(node, kAnchored, &Vec2::y, to, seconds); }
Tween LocalMove(Node& node, Vec2 to, float seconds) { return Both(node, kLocal, to, seconds); }
Tween LocalMoveX(Node& node, float to, float seconds) { return Axis(node, kLocal, &Vec2::x, to, seconds); }
Tween LocalMoveY(Node& node, float to, float seconds) { return Axis(node, kLocal, &Vec2::y, to, seconds); }
Tween WorldMove(Node& node, Vec2 to, float seconds) { return Both(node, kWorld, to, seconds); }
Tween WorldMoveX(Node& node, float to, float seconds) { return Axis(node, kWorld, &Vec2::x, to, seconds); }
Tween WorldMoveY(Node& node, float to, float seconds) { return Axis(node, kWorld, &Vec2::y, to, seconds); }

// The number goes to both axes. With `Relative` it is added to each, so 0.5 takes a scale of (1,
// 2) to (1.5, 2.5).
Tween Scale(Node& node, float to, float seconds) { return Both(node, kScale, {to, to}, seconds); }
Tween Scale(Node& node, Vec2 to, float seconds) { return Both(node, kScale, to, seconds); }
Tween ScaleX(Node& node, float to, float seconds) { return Axis(node, kScale, &Vec2::x, to, seconds); }
Tween ScaleY(Node& node, float to, float seconds) { return Axis(node, kScale, &Vec2::y, to, seconds); }
Tween Size(Node& node, Vec2 to, float seconds) { return Both(node, kSize, to, seconds); }

// Degrees are blended as plain numbers, with no shorter way round: from 350 to 10 the node turns
// back through 340 degrees.
Tween Rotate(Node& node, float to, float seconds) {
    return Value(node, std::bind_front(&Node::Rotation, &node), std::bind_front(&Node::SetRotation, &node),
                 to, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    // Ties the tween to the alpha alone, by reference; the graphic owns both the field and the
    // tween.
    return Value(graphic, graphic.color.a, alpha, seconds);
}
Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Value(group, group.alpha, alpha, seconds);
}
// Writes the whole colour, alpha included, so a `Fade` running on the same graphic competes with
// it for the alpha.
Tween Tint(Graphic& graphic, Color to, float seconds) { return Value(graphic, graphic.color, to, seconds); }
Tween Fill(Image& image, float to, float seconds) { return Value(image, image.fillAmount, to, seconds); }

// Begins with no length and no motion; it grows as parts and intervals are added.
Tween Sequence(const Object& owner) { return Custom(owner, 0, {}); }

Tween Custom(const Object& owner, float seconds, Motion motion) {
    return Service<TweenPlayer>().Add(owner, seconds, std::move(motion));
}

void Kill(const Object& owner) {
    // The handles are collected before any is killed, so the player's list isn't being walked
    // meanwhile.
    for (const Tween& tween : Service<TweenPlayer>().Where([&](const Playback& p) { return p.IsOf(owner); }))
        tween.Kill();
}

void Kill(std::string_view id) {
    for (const Tween& tween : WithId(id)) tween.Kill();
}

void Complete(std::string_view id) {
    // Completing runs callbacks, which may kill or make tweens. A tween killed on the way is
    // skipped, as its handle is empty, and a new one with the same id isn't in the snapshot.
    for (const Tween& tween : WithId(id)) tween.Complete();
}

int Count() {
    // `Where` already leaves out tweens that are over but not yet removed from the list.
    return static_cast<int>(Service<TweenPlayer>().Where([](const Playback&) { return true; }).size());
}

}  // namespace Engine::Tweens
