#pragma once

#include <map>

#include "engine/widgets/PointerHandler.h"

namespace Engine {

// Whether anything of the interface that takes touches lies under the pointer.
bool IsPointerOverInterface();

// Follows each finger from its press to its release and tells the widgets concerned. A service of the App.
class PointerDispatcher {
public:
    // How far a finger moves, in canvas units, before it drags.
    static constexpr float kDragThreshold = 18;

    // The widget that would take a press at a screen point, if any.
    static PointerHandler* PressTargetAt(Vec2 screenPoint);

    // Hands out the input of this frame.
    void Run();

private:
    struct Finger {
        PointerEvent event;
        Ref<Node> hit;
        Ref<PointerHandler> pressed;
        Ref<PointerHandler> dragged;
        bool isOverPressed = true;
        bool hasMoved = false;
    };
    using Notice = void (PointerHandler::*)(const PointerEvent&);

    // The widget that gets a drag or the wheel in a direction.
    static PointerHandler* Mover(const Node* hit, bool (PointerHandler::*takes)() const, Vec2 direction);
    static void Tell(PointerHandler* handler, Notice notice, const PointerEvent& event);
    static void Release(Finger& finger, bool mayClick);
    static void Scroll(Vec2 position, float notches);
    void Press(int touch, Vec2 position);
    void Move(Finger& finger, Vec2 position);
    void BeginDrag(Finger& finger);
    void Lift(int touch, bool mayClick);
    void ReleaseHidden();
    bool IsHeld(const PointerHandler* handler, const Finger& except) const;

    std::map<int, Finger> fingers;
};

}  // namespace Engine
