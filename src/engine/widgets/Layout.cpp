/*
 * Runs Arrange on each layout, the deepest first, and repeats the round until no node is resized
 * or the passes run out. Derived layouts do the arranging with the helpers below. Resize is what
 * reports a change back to Settle, through hasResized.
 */
#include "engine/widgets/Layout.h"

#include "engine/base/Service.h"
#include "engine/scene/Binder.h"

namespace Engine {
namespace {

// A size handed down by an outer layout takes a further pass to reach an inner one.
constexpr int kMaxPasses = 6;
// Smaller differences are rounding.
constexpr float kTolerance = 0.01f;

struct CreatedLayouts {
    std::vector<Ref<Layout>> all;
};

int Depth(const Node& node) { return node.Parent() ? 1 + Depth(*node.Parent()) : 0; }

}  // namespace

void Layout::Bind(Binder& bind) {
    bind.Field("padding", padding);
    bind.Field("fitWidth", fitWidth);
    bind.Field("fitHeight", fitHeight);
}

void Layout::OnCreate() { Service<CreatedLayouts>().all.emplace_back(this); }

void Layout::SettleAll() {
    auto& all = Service<CreatedLayouts>().all;
    // Refs to destroyed layouts read as null and must go before the loop below uses them.
    std::erase_if(all, [](const Ref<Layout>& layout) { return !layout; });
    std::vector<Layout*> active;
    for (Layout* layout : all) {
        if (layout->IsActive()) active.push_back(layout);
    }
    Settle(std::move(active));
}

void Layout::RebuildBelow(Node& root) {
    std::vector<Layout*> layouts = root.GetAllInChildren<Layout>();
    // Asks IsEnabled rather than IsActive, so that layouts under an inactive node are settled too.
    std::erase_if(layouts, [](const Layout* layout) { return !layout->IsEnabled(); });
    Settle(std::move(layouts));
}

void Layout::Settle(std::vector<Layout*> layouts) {
    for (Layout* layout : layouts) layout->depth = Depth(layout->GetNode());
    // Inner sizes are then known before an outer layout fits itself around them.
    std::ranges::stable_sort(layouts, std::greater{}, &Layout::depth);
    bool isUnsettled = true;
    for (int pass = 0; isUnsettled && pass < kMaxPasses; ++pass) {
        isUnsettled = false;
        for (Layout* layout : layouts) {
            Guarded([&] { layout->Arrange(); });
            // Clears the flag as it reads it, so that each pass counts only its own changes.
            isUnsettled |= std::exchange(layout->hasResized, false);
        }
    }
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](const Node* item) {
        return !item->IsActive() || item->IsDestroyed() || item->Get<IgnoreLayout>();
    });
    return items;
}

Rect Layout::Inner() const {
    const Rect outer = GetNode().LocalRect();
    return {outer.min + Vec2{padding.left, padding.bottom}, outer.max - Vec2{padding.right, padding.top}};
}

void Layout::Fit(Vec2 contentSize) {
    Vec2 size = GetNode().Size();
    if (fitWidth) size.x = contentSize.x + padding.left + padding.right;
    if (fitHeight) size.y = contentSize.y + padding.top + padding.bottom;
    Resize(GetNode(), size);
}

void Layout::Resize(Node& target, Vec2 size) {
    // Without the tolerance, rounding alone could use up every pass.
    if (Distance(target.Size(), size) <= kTolerance) return;
    target.SetSize(size);
    hasResized = true;
}

void Layout::PlaceTopLeft(Node& item, Vec2 corner) {
    const Rect own = item.LocalRect();
    // Takes off the corner's offset from the node's origin. A 100x40 node with its origin in the
    // middle goes to (50, -20) for a corner at (0, 0).
    item.SetLocalPosition(corner - Vec2{own.min.x, own.max.y});
}

Vec2 Layout::AlignedCorner(const Rect& area, Vec2 size, Vec2 alignment) {
    // The y axis points up, so the height is added to reach the top. A 40x20 block centred in a
    // 100x100 area at the origin gets (30, 60).
    return area.min + (area.Size() - size) * alignment + Vec2{0, size.y};
}

}  // namespace Engine
