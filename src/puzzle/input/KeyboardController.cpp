/*
 * Handles one on-screen key in two modes. In play, a press fires onClick and starts the repeater,
 * which OnUpdate advances to fire onPress; in the layout editor, dragging moves the key instead.
 */
#include "puzzle/input/KeyboardController.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Setting {

void KeyboardController::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("pressDurationTime", pressDurationTime);
}

void KeyboardController::OnPointerDown(const PointerEvent&) {
    if (IsEdit) return;
    repeater.Press(pressDurationTime);
    ShowPressed(true);
    onClick();
}

void KeyboardController::OnBeginDrag(const PointerEvent& event) {
    // Measured from where the finger went down, so the key doesn't jump when the drag is
    // recognised.
    offset = event.pressPosition - GetNode().Position();
}

void KeyboardController::OnDrag(const PointerEvent& event) {
    if (!IsEdit) return;
    // A key left off the screen could never be fetched back.
    const Vec2 reach = (Screen::Size() - GetNode().Size()) / 2;
    const Vec2 wanted = event.position - offset;
    GetNode().SetPosition({std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)});
}

void KeyboardController::OnUpdate() {
    if (!IsEdit && repeater.Advance(Time::RealDelta())) onPress();
}

// Also runs when the key is disabled, or a key hidden while held would go on repeating.
void KeyboardController::Release() {
    repeater.Release();
    ShowPressed(false);
}

void KeyboardController::ShowPressed(bool isPressed) {
    GetNode().At("Normal").SetActive(!isPressed);
    GetNode().At("Active").SetActive(isPressed);
}

}  // namespace Setting
