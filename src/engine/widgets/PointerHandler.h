#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// One touch, or the mouse wheel, as a widget sees it. Positions are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the last drag event; for the first, since the press.
    Vec2 delta;
    // Notches, positive away from the player.
    float wheel = 0;
};

// The base of all that reacts to touches. It catches them in its node's rectangle, so it needs no picture,
// and also gets those that land below its node and that nothing nearer takes. It serves one finger at a time.
//
// The order is down, begin-drag, drag (only on movement), up, click, end-drag. Every down gets its up and
// every begin-drag its end-drag, even when the widget has been hidden meanwhile.
class PointerHandler : public Visual {
public:
    void Bind(Binder& bind) override;
    bool Catches(Vec2 localPoint) const override;

    // How far outside its rectangle the widget can still be touched.
    float touchPadding = 0;

protected:
    // A screen point in the space of a node, which may be in the world as well as in the interface.
    static Vec2 PointIn(const Node& space, Vec2 screenPoint);

private:
    friend class PointerDispatcher;

    // Down, up, click and exit.
    virtual bool TakesPress() const { return true; }
    virtual bool TakesDrag() const { return false; }
    // A drag that this widget doesn't prefer goes to one above it that does, if there is any. The wheel
    // counts as a vertical drag.
    virtual bool PrefersDrag(Vec2 /*direction*/) const { return true; }
    virtual bool TakesWheel() const { return false; }

    // A finger has landed on or below this node, whichever widget takes the press.
    virtual void OnTouchInside() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // Comes early, and without a click, when another widget takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The finger was lifted over the widget that it pressed.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The finger has slid off the widget that it pressed.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
};

}  // namespace Engine
