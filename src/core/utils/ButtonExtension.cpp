/*
 * Turns pointer events into clicks and timed repeats. A press starts the repeater and the
 * shrinking, OnUpdate fires the repeats, and `isPress` then tells OnClick to stay silent.
 */
#include "core/utils/ButtonExtension.h"

#include "engine/motion/Tweens.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

void ButtonExtension::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("pressDurationTime", pressDurationTime);
    bind.Field("responseOnceByPress", responseOnceByPress);
}

// The button must not shrink away from under a finger near its edge.
bool ButtonExtension::Catches(Vec2 localPoint) const {
    // At scale 0.9 a finger 45 units out reads as 50 locally; multiplying gives 45 again.
    return PointerHandler::Catches(localPoint * std::clamp(GetNode().Scale().x, kPressedScale, 1.0f));
}

void ButtonExtension::AddListener(const Object& owner, const Callback& action) {
    for (Event<>* event : {&onClick, &onPress}) {
        // Both events are emptied first, so earlier listeners are lost.
        event->Clear();
        event->Add(owner, action);
    }
}

void ButtonExtension::OnPointerDown(const PointerEvent&) {
    isPress = false;
    repeater.Press(pressDurationTime);
    ScaleTo(kPressedScale);
}

void ButtonExtension::OnPointerExit(const PointerEvent&) {
    isPress = false;
    LetGo();
}

void ButtonExtension::OnClick(const PointerEvent&) {
    // Letting go leaves the flag set, so it can still be read and reset here.
    if (!std::exchange(isPress, false)) onClick();
}

void ButtonExtension::OnUpdate() {
    if ((responseOnceByPress && isPress) || !repeater.Advance(Time::RealDelta())) return;
    // Set before the call, so that OnDisable, if a listener triggers it, has the last word.
    isPress = true;
    onPress();
}

void ButtonExtension::OnDisable() {
    isPress = false;
    repeater.Release();
    scaling.Kill();
    GetNode().SetScale(1);
}

void ButtonExtension::LetGo() {
    repeater.Release();
    // An inactive button was already reset by OnDisable and needs no new tween.
    if (IsActive()) ScaleTo(1);
}

void ButtonExtension::ScaleTo(float scale) {
    scaling.Kill();
    scaling = Tweens::Scale(GetNode(), scale, kScaleSeconds).RealTime();
}
