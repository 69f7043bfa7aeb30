/*
 * Walks the stage from parents to children, passing down a ViewState that the visuals of each node
 * restyle. Walk prunes what is hidden or outside a mask, and HitTest uses the same walk, so
 * touches follow what is shown. StateOf works out one node's state by climbing to the root
 * instead.
 */
#include "engine/render/View.h"

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"

namespace Engine::View {
namespace {

// How far a child, such as a badge, may stick out of a list's cell and still be seen.
constexpr float kCullMargin = 120;

ViewState StageState() {
    const CameraRig& rig = Service<CameraRig>();
    return {.toScreen = rig.ToScreen(), .clip = Screen::Bounds(), .isInView = rig.Shown() != nullptr};
}

bool IsSwitchedOff(const Node& node) {
    // A zero scale shows nothing, and leaves a transform that HitTest could not invert.
    return !node.IsActive() || node.Scale().x == 0 || node.Scale().y == 0;
}

void Restyle(const Node& node, ViewState& state) {
    for (const Visual* visual : node.Visuals()) visual->Style(state);
    if (state.tint.a <= 0) state.isHidden = true;
}

bool IsOutsideMask(const Node& node, const ViewState& state) {
    // A node without a size says nothing about where its children lie, so it is never culled.
    if (!state.isMasked || node.Size().x <= 0 || node.Size().y <= 0) return false;
    return !state.toScreen.Bounds(node.WorldRect()).Grown(kCullMargin).Overlaps(state.clip);
}

void WalkBelow(const Node& parent, const ViewState& inherited,
               const std::function<void(Node&, const ViewState&)>& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& node = parent.Child(i);
        if (IsSwitchedOff(node) || IsOutsideMask(node, inherited)) continue;
        // Without visuals nothing changes the state, so it is passed on uncopied and the node is
        // not visited.
        if (node.Visuals().empty()) {
            WalkBelow(node, inherited, visit);
            continue;
        }
        ViewState state = inherited;
        Restyle(node, state);
        if (state.isHidden) continue;
        // Children are walked even when this node is out of view, since a Style below may change
        // the state.
        if (state.isInView) visit(node, state);
        WalkBelow(node, state, visit);
    }
}

}  // namespace

void Walk(const std::function<void(Node&, const ViewState&)>& visit) {
    WalkBelow(Scene::Current().Stage(), StageState(), visit);
}

ViewState StateOf(const Node& node) {
    // The root is not restyled, just as Walk starts with its children.
    if (!node.Parent()) return StageState();
    ViewState state = StateOf(*node.Parent());
    Restyle(node, state);
    if (IsSwitchedOff(node)) state.isHidden = true;
    return state;
}

Rect ScreenRect(const Node& node) { return StateOf(node).toScreen.Bounds(node.WorldRect()); }

Node* HitTest(Vec2 screenPoint) {
    Node* front = nullptr;
    SortKey frontKey;
    Walk([&](Node& node, const ViewState& state) {
        // Only a lesser key is passed over: among equals the node visited later wins.
        if (!state.takesTouches || !state.clip.Contains(screenPoint) || (front && state.sort < frontKey))
            return;
        // Catches expects a point in the node's own space, so the whole way to the screen is
        // undone.
        const Vec2 point = (state.toScreen * node.Transform()).Inverse().Point(screenPoint);
        for (const Visual* visual : node.Visuals()) {
            if (!visual->IsEnabled() || !visual->Catches(point)) continue;
            front = &node;
            frontKey = state.sort;
        }
    });
    return front;
}

}  // namespace Engine::View
