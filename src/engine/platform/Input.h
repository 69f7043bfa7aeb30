#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class KeyCode { Left, Right, Up, Down, Escape, Backspace, Enter, Other };

// One thing that the player did. The mouse is the touch 0.
struct InputEvent {
    // `TouchCancel` ends a touch without a click. `Text` carries typed UTF-8.
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Wheel, KeyDown, Text };

    Kind kind;
    int touch = 0;
    // A screen point.
    Vec2 position;
    // Notches, positive away from the player.
    float wheel = 0;
    KeyCode key = KeyCode::Other;
    std::string text;
};

struct Touch {
    int id;
    Vec2 position;
};

// What the player did in this frame. The window or the test driver pushes events; the next frame sees them.
namespace Input {

void Push(InputEvent event);
// The App calls this as a frame begins. A second press of one key or a second change of the pointer waits
// for the following frame, so that code which looks once a frame misses nothing.
void BeginFrame();

const std::vector<InputEvent>& Events();
bool KeyPressed(KeyCode key);
// Whether any key or touch went down.
bool AnyPressed();
float Wheel();
// The touches that are down, the oldest first.
const std::vector<Touch>& Touches();

// The pointer is the first touch.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

// Whether a text field has the focus; the window then asks the system for typed text.
bool WantsText();
void SetWantsText(bool wantsText);

}  // namespace Input
}  // namespace Engine
