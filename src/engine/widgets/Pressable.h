#pragma once

#include "engine/widgets/PointerHandler.h"

namespace Engine {

// What buttons and toggles share: they shrink under the finger, in real time, and are dimmed while they can't
// be used. Only the picture shrinks; the node's scale and the area that takes touches stay as they are.
class Pressable : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override;
    bool Catches(Vec2 localPoint) const override;

    // When false the widget still stops touches, but does nothing.
    bool interactable = true;
    // 1 for a widget that shouldn't move, such as a backdrop.
    float pressedScale = 0.93f;
    Color disabledTint{0.6f, 0.6f, 0.6f};

protected:
    void OnDisable() override;

private:
    virtual void OnPressed() = 0;

    void OnPointerDown(const PointerEvent&) override { isDown = interactable; }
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
