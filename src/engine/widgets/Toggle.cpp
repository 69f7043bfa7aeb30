/*
 * Switches a toggle, shows or hides the nodes that follow its state, and then tells the listeners.
 * A change runs from `SetOn` through `Apply`, which also switches off the group's previous choice.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Binder.h"

namespace Engine {

void Toggle::Bind(Binder& bind) {
    Pressable::Bind(bind);
    bind.Field("isOn", isOn);
    bind.Optional("group", group);
    bind.Field("whenOn", whenOn);
    bind.Field("whenOff", whenOff);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    Apply();
    // A handler of the toggle that went off may have chosen yet another.
    if (isOn == on) onValueChanged(on);
}

ToggleGroup* Toggle::Group() const { return group ? group.Get() : GetNode().Parent()->Get<ToggleGroup>(); }

void Toggle::Apply() {
    for (const Ref<Node>& shown : whenOn) shown->SetActive(isOn);
    for (const Ref<Node>& shown : whenOff) shown->SetActive(!isOn);

    ToggleGroup* owner = Group();
    if (!owner) return;
    if (isOn) {
        // Recorded before the previous toggle goes off, so that its own `Apply` no longer finds
        // itself selected and leaves this one in place.
        Toggle* previous = std::exchange(owner->selected, this);
        if (previous && previous != this) previous->SetOn(false);
    } else if (owner->selected == this) {
        owner->selected = nullptr;
    }
}

}  // namespace Engine
