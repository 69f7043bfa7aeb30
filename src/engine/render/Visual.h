#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

// From back to front. The whole world is drawn before the interface.
enum class SortingLayer {
    Background,
    Default,
    Units,
    Effects,
    Labels,
    Menu,
    Dialog,
    Popup,
    Resource,
    Overlay
};

// Where a node's pictures go in the order of drawing. Equal keys keep the order of the tree.
struct SortKey {
    bool isInterface = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float depth = 0;

    auto operator<=>(const SortKey&) const = default;
};

// What a node inherits from those above it when it is drawn or touched.
struct ViewState {
    SortKey sort;
    // From the world to screen points; the identity in the interface.
    Affine toScreen;
    // In screen points.
    Rect clip;
    Color tint;
    // False in the world while no camera shows it.
    bool isInView = true;
    // Hides the node and all below it.
    bool isHidden = false;
    bool isMasked = false;
    bool takesTouches = true;
};

// A component that is seen or touched, or that changes how its node and all below it are.
class Visual : public Component {
public:
    // Runs before the node is painted, also while the component is disabled.
    virtual void Style(ViewState&) const {}
    // The painter is set up for the node's own space.
    virtual void Paint(Painter&) {}
    // Whether a touch at this point of the node's own space stops here.
    virtual bool Catches(Vec2 /*localPoint*/) const { return false; }

private:
    Visual* AsVisual() final { return this; }
};

}  // namespace Engine
