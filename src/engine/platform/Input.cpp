/*
 * Collects pushed events in a queue and hands them out frame by frame. `BeginFrame` moves events
 * from the queue to the frame's list until `MustWait` holds one back, and `Track` updates the
 * touches and the pointer on the way. The query functions read that shared state, so their answers
 * stay the same until the next `BeginFrame`, except for `WantsText`, which is set directly.
 */
#include "engine/platform/Input.h"

#include <optional>

#include "engine/base/Service.h"

namespace Engine::Input {
namespace {

using Kind = InputEvent::Kind;

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    std::optional<int> pointer;
    Vec2 pointerPosition;
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool wantsText = false;

    // Judges by what this frame has already taken in. A press and a release that arrive together
    // are split: the press shows in this frame, the release in the next.
    bool MustWait(const InputEvent& event) const {
        // A press of any key makes the next one wait, even if the keys differ.
        if (event.kind == Kind::KeyDown) {
            return std::ranges::any_of(events, [](const auto& seen) { return seen.kind == Kind::KeyDown; });
        }
        if (event.kind == Kind::TouchDown) return pointerReleased;
        // A `TouchCancel` doesn't wait, so a frame can have `PointerPressed` true and
        // `PointerHeld` false.
        return event.kind == Kind::TouchUp && pointerPressed;
    }

    void Track(const InputEvent& event) {
        if (event.kind == Kind::KeyDown || event.kind == Kind::Text) return;
        if (event.kind == Kind::TouchDown) {
            // Only a touch that lands when no other is down becomes the pointer. If it lifts while
            // a second finger stays, that finger isn't promoted.
            if (touches.empty()) {
                pointer = event.touch;
                pointerPressed = true;
            }
            touches.push_back({event.touch, event.position});
        }
        // With nothing down, the events move the pointer too, as when a mouse hovers. Otherwise
        // only the pointer's own touch does.
        if (touches.empty() || pointer == event.touch) pointerPosition = event.position;
        for (Touch& touch : touches) {
            if (touch.id == event.touch) touch.position = event.position;
        }
        if (event.kind == Kind::TouchUp || event.kind == Kind::TouchCancel) {
            std::erase_if(touches, [&](const Touch& touch) { return touch.id == event.touch; });
            if (pointer != event.touch) return;
            pointer.reset();
            // A cancelled touch lets go of the pointer without counting as a release.
            pointerReleased = event.kind == Kind::TouchUp;
        }
    }
};

}  // namespace

void Push(InputEvent event) { Service<State>().queue.push_back(std::move(event)); }

void BeginFrame() {
    State& state = Service<State>();
    state.events.clear();
    // These two last one frame, while `pointer` and `touches` carry over.
    state.pointerPressed = state.pointerReleased = false;
    auto next = state.queue.begin();
    // Stops at the first event that must wait and leaves all behind it queued, so that the order
    // is kept.
    for (; next != state.queue.end() && !state.MustWait(*next); ++next) {
        // Must come before the move, which empties the event.
        state.Track(*next);
        state.events.push_back(std::move(*next));
    }
    state.queue.erase(state.queue.begin(), next);
}

const std::vector<InputEvent>& Events() { return Service<State>().events; }

bool KeyPressed(KeyCode key) {
    return std::ranges::any_of(
        Events(), [&](const auto& event) { return event.kind == Kind::KeyDown && event.key == key; });
}

bool AnyPressed() {
    return std::ranges::any_of(Events(), [](const auto& event) {
        return event.kind == Kind::KeyDown || event.kind == Kind::TouchDown;
    });
}

float Wheel() {
    float notches = 0;
    // Events that set no wheel add 0.
    for (const InputEvent& event : Events()) notches += event.wheel;
    return notches;
}

const std::vector<Touch>& Touches() { return Service<State>().touches; }
Vec2 PointerPosition() { return Service<State>().pointerPosition; }
bool PointerPressed() { return Service<State>().pointerPressed; }
bool PointerHeld() { return Service<State>().pointer.has_value(); }
bool PointerReleased() { return Service<State>().pointerReleased; }
bool WantsText() { return Service<State>().wantsText; }
void SetWantsText(bool wantsText) { Service<State>().wantsText = wantsText; }

}  // namespace Engine::Input
