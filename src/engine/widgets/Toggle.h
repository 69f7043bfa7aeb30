#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/ToggleGroup.h"

namespace Engine {

// A switch that a click turns on or off. It notifies at once and only on a change, also when set by code and
// while inactive. In a group, the toggle that goes off notifies before the one that comes on.
class Toggle : public Pressable {
public:
    void Bind(Binder& bind) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    Event<bool> onValueChanged;

private:
    void OnLoaded() override { Apply(); }
    void OnPressed() override { SetOn(!isOn || Group()); }
    ToggleGroup* Group() const;
    void Apply();

    bool isOn = false;
    Ref<ToggleGroup> group;
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;
};

}  // namespace Engine
