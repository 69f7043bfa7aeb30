#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// While it is disabled, its node and all below it are still seen but take no touches.
class TouchReceiver : public Visual {
public:
    void Style(ViewState& state) const override { state.takesTouches &= IsEnabled(); }
};

}  // namespace Engine
