#pragma once

#include "engine/render/Visual.h"

namespace Engine {

// Puts its node and all below it into the interface, where world positions are screen points, and gives them
// their place in the order of drawing. While it is disabled they are neither seen nor touched.
class Canvas : public Visual {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override;

    // Raises `order` above that of every canvas so far, so that this one is the front of its layer.
    void BringToFront();

    SortingLayer layer = SortingLayer::Menu;
    int order = 0;
    // A canvas escapes the masks above it, unless it is only there to lift a cell over its neighbours.
    bool keepsMask = false;
};

}  // namespace Engine
