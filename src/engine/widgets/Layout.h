#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// The base of components that place their node's children or size their node. Active layouts settle at the
// end of every frame, innermost first, and touch only what is out of place. A layout owns the positions of
// its children, so disable it to move them; it leaves their scale alone and doesn't count it.
class Layout : public Component {
public:
    void Bind(Binder& bind) override;

    // Settles this layout and those below it now, also under an inactive node.
    void Rebuild() { RebuildBelow(GetNode()); }
    static void RebuildBelow(Node& root);
    // For the App.
    static void SettleAll();

    Insets padding;
    // Whether the node takes the width and the height of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    // The active children without an `IgnoreLayout`.
    std::vector<Node*> Items() const;
    // The node's rectangle less the padding.
    Rect Inner() const;
    void Fit(Vec2 contentSize);
    void Resize(Node& target, Vec2 size);
    static void PlaceTopLeft(Node& item, Vec2 corner);
    // The top left corner of a block of this size in an area; `alignment` is a point of both, in fractions.
    static Vec2 AlignedCorner(const Rect& area, Vec2 size, Vec2 alignment);

private:
    virtual void Arrange() = 0;

    void OnCreate() override;
    static void Settle(std::vector<Layout*> layouts);

    int depth = 0;
    bool hasResized = false;
};

// Keeps its node out of its parent's layout, as for a background or a badge.
class IgnoreLayout : public Component {};

}  // namespace Engine
