/*
 * Reads the scene tree and the view and puts what it finds into text. DescribeTree walks down from
 * a node and writes a line for each node it meets. LayoutProblems goes over the current stage,
 * first node by node and then with the searches that compare texts with their surroundings.
 * Nothing is kept between calls.
 */
#include "drive/Inspection.h"

#include "drive/Failure.h"
#include "engine/platform/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextCollisions.h"

namespace Drive {
namespace {

using namespace Engine;

// For the rounding of a control that ends on the screen's edge.
constexpr float kEdgeTolerance = 1;

std::string ClassName(const Component& component) {
    const std::string name = TypeName(typeid(component));
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

// Builds the line from left to right: name, classes, what the button is wired to, the label's
// text, then the state. A wired button may read `Play [Button Label] @Menu.Open 'Start'`.
std::string Describe(const Node& node) {
    std::string classes;
    for (const auto& component : node.Components())
        classes += (classes.empty() ? "" : " ") + ClassName(*component);
    std::string line = classes.empty() ? node.name : fmt::format("{} [{}]", node.name, classes);
    if (const auto* button = node.Get<Button>(); button && button->wire.type) {
        line += fmt::format(" @{}.{}", ClassName(*button->wire.type->make()), button->wire.operation);
    }
    if (const auto* label = node.Get<Label>()) line += fmt::format(" '{}'", label->Text());
    if (!node.IsActive()) return line + " (inactive)";
    // Marks only the node where the hiding begins. Below it the parent is hidden as well, and
    // repeating the mark would bury the cause.
    return View::IsShown(node) || !View::IsShown(*node.Parent()) ? line : line + " (hidden)";
}

void DescribeBelow(const Node& node, int depth, std::vector<std::string>& lines) {
    // Two spaces for each level, so a grandchild of the first node is indented by four.
    lines.push_back(std::string(2 * static_cast<std::size_t>(depth), ' ') + Describe(node));
    for (const Node* child : node.Children()) DescribeBelow(*child, depth + 1, lines);
}

// Content of a scroll view is left out, since it may lie beyond the edge until it is scrolled to.
bool IsStrayControl(const Node& node, const ViewState& state) {
    if (!state.sort.isInterface || !node.Get<PointerHandler>() || node.GetInParents<ScrollView>())
        return false;
    const Rect area = View::ScreenRect(node);
    // A backdrop may reach beyond the screen on all sides.
    return !Screen::Bounds().Grown(kEdgeTolerance).Contains(area) && !area.Contains(Screen::Bounds());
}

}  // namespace

std::string TextOf(Node& node) {
    const std::vector<Label*> labels = node.GetAllInChildren<Label>();
    if (labels.empty()) Fail("{} has no label", node.Path());
    for (const Label* label : labels) {
        // The node's own label counts even when it is hidden; those below it have to be shown.
        if (&label->GetNode() == &node || View::IsShown(label->GetNode())) return label->Text();
    }
    return labels.front()->Text();
}

std::vector<std::string> DescribeTree(const Node& node) {
    std::vector<std::string> lines;
    DescribeBelow(node, 0, lines);
    return lines;
}

std::vector<std::string> LayoutProblems() {
    std::vector<std::string> problems;
    for (const Node* node : Scene::Current().Stage().Subtree()) {
        if (!node->IsActiveInTree()) continue;
        const ViewState state = View::StateOf(*node);
        // Nodes that are hidden or out of view are passed over, so the checks in this loop speak
        // only of what is on the screen now.
        if (state.isHidden || !state.isInView) continue;
        if (auto* label = node->Get<Label>(); label && label->IsEnabled()) {
            for (const std::string& problem : label->Problems())
                problems.push_back(node->Path() + ": " + problem);
            // The size is compared in real pixels, so the same label may pass in a large window
            // and fail in a small one. A label without glyphs has nothing to read.
            if (const float pixels = label->SeenSize() * Screen::PixelsPerUnit();
                pixels < Screen::kLegiblePixels && !label->Layout().glyphs.empty()) {
                problems.push_back(fmt::format("{}: too small to read in this window, at {:.1f} pixels",
                                               node->Path(), pixels));
            }
        }
        if (IsStrayControl(*node, state)) problems.push_back(node->Path() + ": outside the safe area");
    }
    for (const TextCollision& collision : FindTextCollisions()) {
        problems.push_back(fmt::format("{}: {} {}", collision.text->Path(),
                                       collision.isText ? "runs into the text" : "runs into the picture",
                                       collision.other->Path()));
    }
    for (const Node* text : FindTextsAtEdge())
        problems.push_back(text->Path() + ": too near the window's edge");
    return problems;
}

}  // namespace Drive
