#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// Fades its node and all below it. At alpha 0 they take no touches.
class CanvasGroup : public Visual {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override;

    float alpha = 1;
    // When false, touches go through to what lies behind.
    bool takesTouches = true;
};

}  // namespace Engine
