#pragma once

#include <optional>

#include "engine/widgets/PointerHandler.h"

namespace Setting {

// The touch surface over the board. A tap turns the piece, a sideways drag steps it, a slow downward drag
// lowers it and a downward flick drops it.
class TouchControl : public Engine::PointerHandler {
public:
    // Empty until the surface is first shown.
    static Engine::Ref<TouchControl> Instance() { return instance; }

    void Bind(Engine::Binder& bind) override;
    bool Catches(Engine::Vec2 localPoint) const override;

    // The surface takes touches only while a run is going.
    void HandleTouchState(bool isStart) { isTakingTouches = isStart; }
    // Takes the values of the control mode in use.
    void ApplySettings();
    // These two take the values of the settings' sliders.
    void SetMiniDistance(int value);
    void SetOffsetTime(float value);
    // One step is as wide as a cell on the screen.
    void SetDefaultMiniDistance() { miniDistance.reset(); }

    // How much further down than sideways a flick must go, in canvas units.
    float downRange = 10;

private:
    enum class Direction { None, Down, Left, Right };

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const Engine::PointerEvent& event) override { lastPos = event.position; }
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnClick(const Engine::PointerEvent& event) override;
    float StepDistance() const;

    static inline Engine::Ref<TouchControl> instance;

    Engine::Ref<Engine::Node> uiCanvas;
    bool isTakingTouches = false;
    std::optional<float> miniDistance;
    // Between two steps of a soft drop.
    float offsetTime = 0.1f;

    bool isCanClick = true;
    // Where the finger went down, or stood at its last sideways step.
    Engine::Vec2 lastPos;
    float timer = 0;
    double buttonDownPhaseStart = 0;
    Direction direction = Direction::None;
    bool isDownDrag = false;
};

}  // namespace Setting
