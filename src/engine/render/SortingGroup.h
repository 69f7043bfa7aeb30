#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// Gives a node of the world, with all below it, its place in the order of drawing. It does nothing in the
// interface, so that a model or an effect can be shown in both.
class SortingGroup : public Visual {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override;

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    // Among groups of one layer and order, what stands lower is drawn in front.
    bool byHeight = false;
};

}  // namespace Engine
