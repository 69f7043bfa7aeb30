#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// Its node and all below it are seen and touched only inside the node's rectangle.
class Mask : public Visual {
public:
    void Style(ViewState& state) const override {
        if (!IsEnabled()) return;
        state.clip = state.clip.Intersection(state.toScreen.Bounds(GetNode().WorldRect()));
        state.isMasked = true;
    }
};

}  // namespace Engine
