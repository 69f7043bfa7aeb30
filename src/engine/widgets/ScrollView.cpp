/*
 * Scrolls by turning each input into a target offset per axis, which MoveAxes() reaches by
 * shifting the content's anchored position. Drags add to `pull`, which the edges resist, and to
 * `travel`. OnLateUpdate() makes `velocity` from `travel` while the finger drags, and afterwards
 * lets `velocity` carry the content on. It also compares the position with the last one reported,
 * so several moves in one frame give one notification.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Layout.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 140;
// How quickly the speed of a fling follows the finger, per second.
constexpr float kSpeedResponse = 20;
// Rounding may leave the content this far off an edge without the spring taking it up.
constexpr float kLeastMove = 0.01f;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("horizontal", horizontal);
    bind.Field("vertical", vertical);
    bind.Field("inertia", inertia);
    bind.Field("elastic", elastic);
}

void ScrollView::OnLoaded() {
    viewport = GetNode().At("Viewport");
    content = viewport->At("Content");
    reportedPosition = content->AnchoredPosition();
}

ScrollAxis ScrollView::Range(Axis axis) const {
    const float viewSize = viewport->Size().*axis;
    const float slack = (content->Size() * content->Scale()).*axis - viewSize;
    if (slack > 0) return {0, slack, viewSize};
    // `slack` is 0 or negative here. Content of 300 in a viewport of 500 rests at -200 with its
    // pivot at 1, top edge on top edge, and at 0 with its pivot at 0.
    const float rest = slack * content->GetPlacement().pivot.*axis;
    return {rest, rest, viewSize};
}

Vec2 ScrollView::Offset() const {
    return viewport->LocalRect().min - content->LocalPosition() - content->LocalRect().min * content->Scale();
}

Vec2 ScrollView::Normalize(Vec2 offset) const {
    return {horizontal ? Range(&Vec2::x).Normalize(offset.x) : 0,
            vertical ? Range(&Vec2::y).Normalize(offset.y) : 0};
}

template <class Rule>
void ScrollView::MoveAxes(Rule rule) {
    const Vec2 offset = Offset();
    Vec2 move;
    // Moving the content up lowers its offset by as much, hence old minus new.
    if (horizontal) move.x = offset.x - rule(&Vec2::x, Range(&Vec2::x), offset.x);
    if (vertical) move.y = offset.y - rule(&Vec2::y, Range(&Vec2::y), offset.y);
    if (move.Length() > kLeastMove) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

Vec2 ScrollView::NormalizedPosition() const { return Normalize(Offset()); }

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range comes from the content's size, so the layout is rebuilt before anything is
    // measured.
    Layout::RebuildBelow(*content);
    StopMovement();
    MoveAxes([&](Axis axis, const ScrollAxis& range, float offset) {
        return range.high > range.low ? Lerp(range.low, range.high, Clamp01(position.*axis)) : offset;
    });
}

Vec2 ScrollView::PositionCentredOn(const Node& item) {
    Layout::RebuildBelow(*content);
    const Vec2 away = viewport->ToLocal(item.WorldRect().Centre()) - viewport->LocalRect().Centre();
    const Vec2 position = Normalize(Offset() + away);
    return {Clamp01(position.x), Clamp01(position.y)};
}

void ScrollView::ScrollIntoView(const Node& item) {
    Layout::RebuildBelow(*content);
    StopMovement();
    if (!viewport->WorldRect().Contains(item.WorldRect())) SetNormalizedPosition(PositionCentredOn(item));
}

bool ScrollView::PrefersDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    const Vec2 offset = Offset();
    // Content caught past an edge starts from the pull that would have stretched it there, so the
    // first drag doesn't make it jump.
    pull = {Range(&Vec2::x).Unstretch(offset.x), Range(&Vec2::y).Unstretch(offset.y)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both ends of the movement go through the same transform, so its shift cancels out and its
    // scale and rotation remain.
    pull -= PointIn(*viewport, event.position) - PointIn(*viewport, event.position - event.delta);
    MoveAxes([&](Axis axis, const ScrollAxis& range, float offset) {
        if (!elastic) pull.*axis = range.Clamp(pull.*axis);
        const float target = range.Stretch(pull.*axis);
        travel.*axis += target - offset;
        return target;
    });
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    // Even without speed, Coast() still springs back content that was let go past an edge.
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (isDragging) return;
    StopMovement();
    // A notch away from the player adds 140 to the y offset, towards the top; a view that scrolls
    // only sideways goes 140 to the left instead.
    const Vec2 step = Vec2{vertical ? 0.0f : -1.0f, 1} * event.wheel * kWheelStep;
    MoveAxes(
        [&](Axis axis, const ScrollAxis& range, float offset) { return range.Clamp(offset + step.*axis); });
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!isDragging) {
        MoveAxes([&](Axis axis, const ScrollAxis& range, float offset) {
            const float target = range.Coast(offset, velocity.*axis, seconds);
            if (elastic || target == range.Clamp(target)) return target;
            velocity.*axis = 0;
            return range.Clamp(target);
        });
    } else if (seconds > 0) {
        // After 10 units in 0.02 s the finger's speed is 500 and the weight 0.4, so a velocity of
        // 0 becomes 200.
        velocity = Lerp(velocity, travel / seconds, Clamp01(kSpeedResponse * seconds));
    }
    travel = {};

    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(reportedPosition, position) != position) onValueChanged(NormalizedPosition());
}

}  // namespace Engine
