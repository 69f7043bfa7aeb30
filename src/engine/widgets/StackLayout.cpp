/*
 * Lays out children in two passes: the first sizes them and adds up the block that they fill, the
 * second places them one by one from the block's aligned corner. Member pointers pick the axes, so
 * rows and columns share the code.
 */
#include "engine/widgets/StackLayout.h"

#include "engine/scene/Binder.h"

namespace Engine {

void StackLayout::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Field("spacing", spacing);
    bind.Field("align", align);
    bind.Field("stretch", stretch);
    bind.Field("share", share);
}

void StackLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const auto count = static_cast<float>(items.size());
    const Vec2 room = Inner().Size();
    Vec2 block;
    block.*along = spacing * std::max(count - 1, 0.0f);
    const float shared = room.*along - block.*along;
    for (Node* item : items) {
        Vec2 size = item->Size();
        if (stretch) size.*across = room.*across;
        // A room of 320 with three children and a spacing of 10 leaves 300, so 100 each.
        if (share) size.*along = shared / count;
        Resize(*item, size);
        block.*along += size.*along;
        block.*across = std::max(block.*across, size.*across);
    }
    Fit(block);

    // A row steps to the right, towards greater x, and a column down, towards smaller y.
    constexpr Vec2 kOnward{1, -1};
    const Rect inner = Inner();
    float next = AlignedCorner(inner, block, align.fractions).*along;
    for (Node* item : items) {
        Vec2 corner = AlignedCorner(inner, item->Size(), align.fractions);
        corner.*along = next;
        PlaceTopLeft(*item, corner);
        next += (item->Size().*along + spacing) * kOnward.*along;
    }
}

}  // namespace Engine
