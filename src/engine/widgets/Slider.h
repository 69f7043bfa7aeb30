#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Image;

// A value between two bounds, shown from left to right. It notifies at once and only on a change, also when
// set by code. One that isn't `interactable` is a plain bar, and lets touches through.
class Slider : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    bool Catches(Vec2 localPoint) const override {
        return interactable && PointerHandler::Catches(localPoint);
    }

    float Value() const { return value; }
    // Keeps the value within the bounds, and whole if the slider is.
    void SetValue(float newValue);
    // From 0 at the lower bound to 1 at the upper.
    float Fraction() const { return max > min ? (value - min) / (max - min) : 0; }

    bool interactable = true;
    Event<float> onValueChanged;

private:
    void OnLoaded() override { SetValue(value); }
    bool TakesPress() const override { return interactable; }
    bool TakesDrag() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    // Stretched over that share of its parent.
    Ref<Node> fill;
    // Cut off at that share of itself.
    Ref<Image> fillImage;
    // Travels the width of its parent.
    Ref<Node> handle;
};

}  // namespace Engine
