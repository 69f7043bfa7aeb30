#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// Keeps the label on its node from lying over the labels of other such nodes, so that the numbers over
// bunched units and the words that pop up together stay readable. At the end of every frame they are placed
// in the order in which they came into play; one that would cover a label placed before it is shown just
// above that label, as far up as it takes. Only the picture moves: the node stays where its owner put it.
class KeptApart : public Visual {
public:
    void Style(ViewState& state) const override;

    // For the App, once the frame's motion and the cameras have settled.
    static void SettleAll();

private:
    void OnCreate() override;
    void OnEnable() override;

    unsigned long arrival = 0;
    // In screen points.
    float lift = 0;
};

}  // namespace Engine
