#pragma once

#include "core/utils/PressRepeater.h"
#include "engine/base/Event.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/PointerHandler.h"

// A button that repeats, faster and faster, while it is held. A press that has repeated doesn't click. It
// runs in real time, so it works while the game is paused.
class ButtonExtension : public Engine::PointerHandler {
public:
    void Bind(Engine::Binder& bind) override;
    bool Catches(Engine::Vec2 localPoint) const override;

    // Makes this the one thing that a click and every repeat do.
    void AddListener(const Engine::Object& owner, const Engine::Callback& action);

    // Seconds before the first repeat.
    float pressDurationTime = 0.5f;
    bool responseOnceByPress = false;
    Engine::Event<> onPress;
    Engine::Event<> onClick;

private:
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override { LetGo(); }
    void OnPointerExit(const Engine::PointerEvent&) override;
    void OnClick(const Engine::PointerEvent&) override;
    void OnUpdate() override;
    void OnDisable() override;
    void LetGo();
    void ScaleTo(float scale);

    PressRepeater repeater;
    // A repeat has fired during this press.
    bool isPress = false;
    Engine::Tween scaling;
};
