/*
 * Stores a node's placement and derives its size and transform from it on demand. Setters write
 * the new value and, only if it differs, mark the whole branch stale; nothing is computed until a
 * reader such as Size finds the flag and calls Measure. Measure brings the parent up to date
 * first, since both results build on the parent's rectangle and transform.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"

namespace Engine {

void Node::SetPlacement(const Placement& value) {
    if (placement == value) return;
    placement = value;
    MarkStale();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(placement.position, position) != position) MarkStale();
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(ParentTransform().Inverse().Point(position)); }

void Node::SetScale(Vec2 scale) {
    if (std::exchange(placement.scale, scale) != scale) MarkStale();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(placement.rotation, degrees) != degrees) MarkStale();
}

Vec2 Node::Size() const {
    if (isStale) Measure();
    return measuredSize;
}

void Node::SetSize(Vec2 size) {
    // Only the excess over the anchors' span is stored. With a parent 800 wide and anchors at 0
    // and 1, asking for 700 stores -100.
    const Vec2 extra = size - ParentRect().Size() * (placement.anchorMax - placement.anchorMin);
    if (std::exchange(placement.size, extra) != extra) MarkStale();
}

Rect Node::ParentRect() const {
    return placement.isOnScreen || !parent ? Screen::Bounds() : parent->LocalRect();
}

Affine Node::ParentTransform() const {
    return placement.isOnScreen || !parent ? Affine{} : parent->Transform();
}

Vec2 Node::AnchorPoint() const {
    const Rect outer = ParentRect();
    const Vec2 span = placement.anchorMax - placement.anchorMin;
    return outer.min + outer.Size() * (placement.anchorMin + span * placement.pivot);
}

void Node::MarkStale() {
    // A stale node has only stale descendants, so the walk can stop here. Measure keeps this true
    // by refreshing ancestors before it clears the flag.
    if (std::exchange(isStale, true)) return;
    for (const auto& child : children) child->MarkStale();
}

void Node::Measure() const {
    // Also for a node on the screen, which needs nothing of its parent: a fresh node has no stale ancestor.
    if (parent) parent->Transform();
    measuredSize = ParentRect().Size() * (placement.anchorMax - placement.anchorMin) + placement.size;
    transform = ParentTransform() * Affine::From(LocalPosition(), placement.rotation, placement.scale);
    isStale = false;
}

}  // namespace Engine
