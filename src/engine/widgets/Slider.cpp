/*
 * Turns the finger's place along the track into a value, and the value into anchors and a fill
 * amount. Loading, pressing, dragging and code all go through SetValue(), which bounds the value,
 * updates the picture and then notifies if it changed.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"

namespace Engine {
namespace {

void AnchorBetween(Node& node, float left, float right) {
    Placement placement = node.GetPlacement();
    placement.anchorMin.x = left;
    placement.anchorMax.x = right;
    node.SetPlacement(placement);
}

}  // namespace

void Slider::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("value", value);
    bind.Field("min", min);
    bind.Field("max", max);
    bind.Field("wholeNumbers", wholeNumbers);
    bind.Field("interactable", interactable);
    bind.Optional("fill", fill);
    bind.Optional("fillImage", fillImage);
    bind.Optional("handle", handle);
}

void Slider::SetValue(float newValue) {
    if (wholeNumbers) newValue = std::nearbyint(newValue);
    // In this order of arguments, the result of 0 / 0 becomes the lower bound.
    newValue = std::max(min, std::min(newValue, max));
    const bool isChanged = std::exchange(value, newValue) != newValue;
    // Runs even without a change, since loading passes in the value that is already stored.
    Show();
    if (isChanged) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect area = track.LocalRect();
    if (!interactable || area.Size().x <= 0) return;
    // With bounds 0 and 10, a track from -100 to 100 and the finger at 50, this is 150 / 200 of
    // the way, so 7.5; whole numbers make it 8.
    SetValue(Lerp(min, max, (PointIn(track, event.position).x - area.min.x) / area.Size().x));
}

void Slider::Show() {
    const float fraction = Fraction();
    if (fill) {
        AnchorBetween(*fill, 0, fraction);
        fill->SetActive(fraction > 0);
    }
    if (fillImage) fillImage->fillAmount = fraction;
    if (handle) AnchorBetween(*handle, fraction, fraction);
}

}  // namespace Engine
