/*
 * Gives press feedback and sorts clicks into accepted and refused: the pointer callbacks set
 * `isDown`, OnUpdate() eases `depth` after it, and Style() and Catches() both read the scale that
 * follows from `depth`.
 */
#include "engine/widgets/Pressable.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"

namespace Engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Pressable::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("interactable", interactable);
    bind.Field("pressedScale", pressedScale);
    bind.Field("disabledTint", disabledTint);
}

void Pressable::Style(ViewState& state) const {
    if (!interactable) state.tint = state.tint * disabledTint;
    if (depth == 0) return;
    const float scale = ShownScale();
    const Vec2 centre = GetNode().WorldRect().Centre();
    // Scaling about the centre needs this shift: with the centre at 100 and a scale of 0.93, 7 +
    // 93 puts it back at 100.
    state.toScreen = state.toScreen * Affine::From(centre * (1 - scale), 0, {scale, scale});
}

// The point has come through the shrunken picture, which is undone here.
bool Pressable::Catches(Vec2 localPoint) const {
    return PointerHandler::Catches(Lerp(GetNode().LocalRect().Centre(), localPoint, ShownScale()));
}

void Pressable::OnDisable() {
    isDown = false;
    depth = 0;
}

void Pressable::OnClick(const PointerEvent&) {
    if (isHeld) return;
    interactable ? OnPressed() : OnRefused();
}

void Pressable::OnUpdate() {
    // A frame of 0.025 s sinks by 0.5 but rises by 0.25. The clamp ends at exactly 0, which
    // Style() tests for.
    if (isDown || depth > 0)
        depth = Clamp01(depth + Time::RealDelta() / (isDown ? kSinkSeconds : -kRiseSeconds));
}

}  // namespace Engine
