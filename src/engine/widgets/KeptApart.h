#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// Keeps the label on its node from lying over the labels of other such nodes, so that the numbers over
// bunched units and the words that pop up together stay readable. At the end of every frame they are placed,
// those of a higher priority first and otherwise in the order in which they came into play; one that would
// cover a label placed before it is shown just above that label. A label that would have to climb more than
// its own height is not shown until there is room for it nearer its place. Only the picture moves:
// the node stays where its owner put it.
class KeptApart : public Visual {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override;

    // For the App, once the frame's motion and the cameras have settled.
    static void SettleAll();

    int priority = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    unsigned long arrival = 0;
    // In screen points.
    float lift = 0;
    bool isCrowdedOut = false;
};

}  // namespace Engine
