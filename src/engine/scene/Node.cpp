/*
 * Keeps the tree of the scene: who owns whom, which nodes are active and where a path leads. A
 * change of activity first sets the flags of the whole branch, then refreshes the components
 * gathered on the way. `Adopt`, `Detach` and `Attach` only relink and run no steps; `AddChild`,
 * `SetParent` and `AddComponent` follow them with the refresh that does.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/base/ContentError.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

struct NodeIds {
    int last = 0;
};

}  // namespace

Node::Node(std::string name) : name(std::move(name)), id(++Service<NodeIds>().last) {}

// Defined here, where `Component` is a complete type, as the `unique_ptr` members need for
// deleting.
Node::~Node() = default;

// The topmost node gives an empty text, so its name is left out: "Title" in "Main" below it is
// "/Main/Title".
std::string Node::Path() const { return parent ? parent->Path() + "/" + name : ""; }

void Node::SetActive(bool active) {
    isActive = active;
    RefreshActivity();
}

// All flags change before any step runs, so that a step sees the tree as it will be.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = isActive && parent && parent->isActiveInTree;
    // An unchanged node ends the walk, as nothing changes for those below it. A child that is
    // switched off so keeps its whole branch out.
    if (active == isActiveInTree) return;
    isActiveInTree = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    // A second call does nothing, so the node is listed once. Its descendants are not marked.
    if (!std::exchange(isDestroyed, true)) Scene::Current().doomed.emplace_back(this);
}

void Node::StartNewLife() {
    EndLife();
    for (const auto& component : components) component->EndLife();
    for (const auto& child : children) child->StartNewLife();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes;
    const auto visit = [&](const auto& self, Node& node) -> void {
        nodes.push_back(&node);
        for (const auto& child : node.children) self(self, *child);
    };
    visit(visit, *this);
    return nodes;
}

Node* Node::Find(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    if (path.starts_with('/')) {
        while (node->parent) node = node->parent;
    }
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // "Main/Home" gives the step "Main" and leaves "Home". The last step has no slash after
        // it, so the length is capped at what remains.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        // Empty steps are skipped: "A//B" leads where "A/B" does, and an empty path answers the
        // node itself.
        if (!step.empty() && step != ".") node = node->FindStep(step);
    }
    return node;
}

Node* Node::FindStep(std::string_view step) const {
    if (step == "..") return parent;
    if (step.starts_with('#')) {
        // Text that is no number leaves -1, so "#x" answers null, as an index past the end does.
        int index = -1;
        std::from_chars(step.data() + 1, step.data() + step.size(), index);
        return index >= 0 && index < ChildCount() ? &Child(index) : nullptr;
    }
    if (step.starts_with('~')) {
        // Searches level by level, so a child is found before a grandchild of the same name. The
        // queue grows during the loop, hence the index instead of iterators.
        std::vector<Node*> queue = Children();
        for (size_t i = 0; i < queue.size(); ++i) {
            if (queue[i]->name == step.substr(1)) return queue[i];
            for (const auto& child : queue[i]->children) queue.push_back(child.get());
        }
        return nullptr;
    }
    for (const auto& child : children) {
        if (child->name == step) return child.get();
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw ContentError(fmt::format("no node \"{}\" from {}", path, Path()));
    return *node;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw ContentError(fmt::format("{} has no {}", Path(), TypeName(type)));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Node& Node::AddChild(std::string childName) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
    child.RefreshActivity();
    return child;
}

// Puts the child last. Its activity is left to the caller, so a branch can be completed before any
// step runs.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkStale();
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller becomes the owner, and dropping the result destroys the branch.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (&newParent == parent) return;
    // `IsInside` is true of the node itself, so this also stops a node from becoming its own
    // parent.
    if (newParent.IsInside(*this)) throw std::logic_error(Path() + " can't be put inside itself");
    // Has to be read before the move, while the transform still follows from the old parent.
    const Vec2 position = Position();
    newParent.Adopt(Detach());
    if (keepWorldPosition) SetPosition(position);
    // Between two active parents no flag changes, so no component is refreshed.
    RefreshActivity();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // An index out of range is clamped to the first or last place. In A B C D, moving A to 2
    // rotates the first three into B C A D; moving D to 1 rotates the last three into A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // No template is involved here, so `OnLoaded` sees the fields as the constructor left them. On
    // an inactive node the creation step then waits for the activation.
    added.OnLoaded();
    added.Refresh();
    return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    if (Visual* visual = component->AsVisual()) visuals.push_back(visual);
    return *components.emplace_back(std::move(component));
}

}  // namespace Engine
