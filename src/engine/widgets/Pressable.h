#pragma once

#include "engine/widgets/PointerHandler.h"

namespace Engine {

// What buttons and toggles share: they shrink under the finger, in real time, and are dimmed while they can't
// act. Only the picture shrinks; the node's scale and the area that takes touches stay as they are.
//
// A widget looks live exactly when a press acts. `interactable` says whether it can act now: set it from the
// very condition that its action tests. A widget that will act as soon as a motion has ended is held
// instead, and keeps its look meanwhile.
class Pressable : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override;
    bool Catches(Vec2 localPoint) const override;

    // When false the widget is dimmed, and a press does nothing but say so (`OnRefused`). It still stops
    // touches.
    bool interactable = true;
    // While held it stops touches and does nothing, but isn't dimmed: it is about to act.
    bool isHeld = false;
    // 1 for a widget that shouldn't move, such as a backdrop.
    float pressedScale = 0.93f;
    Color disabledTint{0.6f, 0.6f, 0.6f};

protected:
    void OnDisable() override;

private:
    virtual void OnPressed() = 0;
    // A press while it can't act.
    virtual void OnRefused() {}

    bool Acts() const { return interactable && !isHeld; }
    void OnPointerDown(const PointerEvent&) override { isDown = Acts(); }
    void OnPointerUp(const PointerEvent&) override { isDown = false; }
    void OnPointerExit(const PointerEvent&) override { isDown = false; }
    void OnClick(const PointerEvent&) override;
    void OnUpdate() override;
    float ShownScale() const { return Lerp(1.0f, pressedScale, depth); }

    bool isDown = false;
    // From 0, at rest, to 1.
    float depth = 0;
};

}  // namespace Engine
