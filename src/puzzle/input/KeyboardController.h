#pragma once

#include "core/utils/PressRepeater.h"
#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"

namespace Setting {

// One on-screen key, with the looks "Normal" and "Active" as its children. It fires as it is pressed and
// repeats ever faster while held. In the layout editor it is dragged about instead.
class KeyboardController : public Engine::PointerHandler {
public:
    void Bind(Engine::Binder& bind) override;

    Engine::Event<> onClick;
    // Each repeat.
    Engine::Event<> onPress;
    bool IsEdit = false;

private:
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Release(); }
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void Release();
    void ShowPressed(bool isPressed);

    float pressDurationTime = 0.5f;
    PressRepeater repeater;
    // From the key to the finger that drags it.
    Engine::Vec2 offset;
};

}  // namespace Setting
