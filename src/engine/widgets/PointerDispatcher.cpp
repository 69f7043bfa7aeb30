/*
 * Turns the frame's input events into calls on pointer handlers. Each touch has a Finger from its
 * press until it is lifted, which remembers the node hit and the handlers pressed and dragged;
 * Press, Move and Release work from that record. A handler held by one finger is refused to the
 * others. Notices go out through Guarded, and callbacks may hide or destroy handlers, so their
 * state is asked again before a click.
 */
#include "engine/widgets/PointerDispatcher.h"

#include "engine/platform/Input.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

// The enabled handlers at and above a node, the nearest first.
std::vector<PointerHandler*> HandlersFrom(const Node* node) {
    std::vector<PointerHandler*> handlers;
    for (; node; node = node->Parent()) {
        for (Visual* visual : node->Visuals()) {
            auto* handler = dynamic_cast<PointerHandler*>(visual);
            if (handler && handler->IsActive()) handlers.push_back(handler);
        }
    }
    return handlers;
}

template <class Test>
PointerHandler* Nearest(const Node* node, Test test) {
    for (PointerHandler* handler : HandlersFrom(node)) {
        // std::invoke lets the test be a member function, such as TakesPress, as well as a lambda.
        if (std::invoke(test, *handler)) return handler;
    }
    return nullptr;
}

bool IsTouchable(const PointerHandler& handler) {
    if (!handler.IsActive() || handler.GetNode().IsDestroyed()) return false;
    const ViewState state = View::StateOf(handler.GetNode());
    return !state.isHidden && state.takesTouches;
}

}  // namespace

bool IsPointerOverInterface() {
    const Node* hit = View::HitTest(Input::PointerPosition());
    return hit && View::StateOf(*hit).sort.isInterface;
}

PointerHandler* PointerDispatcher::PressTargetAt(Vec2 screenPoint) {
    return Nearest(View::HitTest(screenPoint), &PointerHandler::TakesPress);
}

void PointerDispatcher::Run() {
    using Kind = InputEvent::Kind;
    // Comes before the events, so that a handler hidden since the last run is let go without a
    // click.
    ReleaseHidden();
    for (const InputEvent& event : Input::Events()) {
        if (event.kind == Kind::TouchDown) {
            Press(event.touch, event.position);
        } else if (event.kind == Kind::Wheel) {
            Scroll(event.position, event.wheel);
        } else if (event.kind == Kind::TouchCancel) {
            Lift(event.touch, false);
        } else if (event.kind == Kind::TouchMove || event.kind == Kind::TouchUp) {
            // A release also moves the finger first, so that the click is judged at the final
            // position. Touches without a recorded press are passed over.
            if (fingers.contains(event.touch)) Move(fingers.at(event.touch), event.position);
            if (event.kind == Kind::TouchUp) Lift(event.touch, true);
        }
    }
}

PointerHandler* PointerDispatcher::Mover(const Node* hit, bool (PointerHandler::*takes)() const,
                                         Vec2 direction) {
    // A handler that prefers this direction wins over a nearer one that merely takes the gesture.
    // A vertical drag on a sideways list can so reach the vertical one around it. If none prefers
    // it, the nearest taker gets it.
    PointerHandler* keen = Nearest(hit, [&](const PointerHandler& handler) {
        return (handler.*takes)() && handler.PrefersDrag(direction);
    });
    return keen ? keen : Nearest(hit, takes);
}

void PointerDispatcher::Tell(PointerHandler* handler, Notice notice, const PointerEvent& event) {
    if (handler) Guarded([&] { (handler->*notice)(event); });
}

void PointerDispatcher::Press(int touch, Vec2 position) {
    // The system may have lost the release of an earlier touch with this number.
    Lift(touch, false);
    Finger& finger = fingers[touch];
    finger.event = {.position = position, .pressPosition = position};
    finger.hit = View::HitTest(position);
    // All enabled handlers from the hit node upwards hear of the touch, whether or not they take
    // the press.
    for (PointerHandler* handler : HandlersFrom(finger.hit)) Guarded([&] { handler->OnTouchInside(); });

    PointerHandler* target = Nearest(finger.hit, &PointerHandler::TakesPress);
    // The finger stays recorded even without a pressed handler, so it can still begin a drag.
    if (!target || IsHeld(target, finger)) return;
    finger.pressed = target;
    Tell(target, &PointerHandler::OnPointerDown, finger.event);
}

void PointerDispatcher::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    if (position == event.position) return;
    // Until the drag threshold is passed, the delta is measured from the press, so slow movement
    // adds up. With a threshold of 10, moves to 6 and then 12 give a first delta of 12, not 6.
    event.delta = position - (finger.hasMoved ? event.position : event.pressPosition);
    event.position = position;

    if (!finger.hasMoved && event.delta.Length() >= kDragThreshold) BeginDrag(finger);
    Tell(finger.dragged, &PointerHandler::OnDrag, event);

    if (!finger.pressed) return;
    // The old value is kept so that OnPointerExit is sent once for each time the finger leaves.
    const bool wasOver = std::exchange(finger.isOverPressed, PressTargetAt(position) == finger.pressed);
    if (wasOver && !finger.isOverPressed) Tell(finger.pressed, &PointerHandler::OnPointerExit, event);
}

void PointerDispatcher::BeginDrag(Finger& finger) {
    // Set even if no handler takes the drag, so a touch looks for one only once.
    finger.hasMoved = true;
    PointerHandler* target = Mover(finger.hit, &PointerHandler::TakesDrag, finger.event.delta);
    if (!target || !IsTouchable(*target) || IsHeld(target, finger)) return;

    finger.dragged = target;
    Tell(target, &PointerHandler::OnBeginDrag, finger.event);
    // When another handler takes over the drag, the pressed one is released here and forgotten, so
    // it gets no click later. A handler that is both pressed and dragged keeps its press.
    if (finger.pressed != target)
        Tell(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, finger.event);
}

void PointerDispatcher::Lift(int touch, bool mayClick) {
    // The entry leaves the map before the handlers are told, so during their callbacks this finger
    // no longer holds them.
    if (auto entry = fingers.extract(touch)) Release(entry.mapped(), mayClick);
}

void PointerDispatcher::Release(Finger& finger, bool mayClick) {
    // A Ref, because OnPointerUp may destroy the handler; it then reads as null and the click is
    // skipped.
    const Ref<PointerHandler> pressed = std::exchange(finger.pressed, nullptr);
    Tell(pressed, &PointerHandler::OnPointerUp, finger.event);
    if (mayClick && pressed && IsTouchable(*pressed) && PressTargetAt(finger.event.position) == pressed)
        Tell(pressed, &PointerHandler::OnClick, finger.event);
    Tell(std::exchange(finger.dragged, nullptr), &PointerHandler::OnEndDrag, finger.event);
}

void PointerDispatcher::ReleaseHidden() {
    for (auto& [touch, finger] : fingers) {
        // A dragged handler decides over a pressed one. Release lets go of both, and the entry
        // itself stays until the touch ends.
        const PointerHandler* held = finger.dragged ? finger.dragged : finger.pressed;
        if (held && !IsTouchable(*held)) Release(finger, false);
    }
}

void PointerDispatcher::Scroll(Vec2 position, float notches) {
    Tell(Mover(View::HitTest(position), &PointerHandler::TakesWheel, {0, 1}), &PointerHandler::OnWheel,
         {.position = position, .pressPosition = position, .wheel = notches});
}

bool PointerDispatcher::IsHeld(const PointerHandler* handler, const Finger& except) const {
    // The asking finger is left out, since it may already press the handler that it is about to
    // drag.
    return std::ranges::any_of(fingers, [&](const auto& entry) {
        const Finger& finger = entry.second;
        return &finger != &except && (finger.pressed == handler || finger.dragged == handler);
    });
}

}  // namespace Engine
