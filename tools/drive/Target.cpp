/*
 * Turns a script's name for a node into the node in the current scene. The text is cut from the
 * outside in: first the path after '/', then the field after '.', then the index after '['. What
 * is left picks the starting node, and the path is followed from there.
 */
#include "drive/Target.h"

#include <optional>

#include "drive/Failure.h"
#include "drive/Hand.h"
#include "engine/render/View.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace Drive {
namespace {

using namespace Engine;

// Cuts the text at the first `mark` and answers what follows it.
std::optional<std::string_view> CutAt(std::string_view& text, char mark) {
    const size_t at = text.find(mark);
    if (at == text.npos) return std::nullopt;
    // The caller's view shrinks to the part before the mark, while the answer is cut from the old
    // view: "Shop.title" leaves "Shop" and gives "title". A mark at the very end gives an empty
    // view, which still differs from no mark.
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

std::vector<Component*> AllOf(const ComponentType& type) {
    std::vector<Component*> all;
    for (const Node* node : Scene::Current().Stage().Subtree()) {
        for (const auto& component : node->Components()) {
            if (type.matches(*component)) all.push_back(component.get());
        }
    }
    return all;
}

Component* FindComponent(std::string_view name) {
    const auto subscript = CutAt(name, '[');
    const std::vector<Component*> all = AllOf(Registry::Current().Get(name));
    if (subscript) {
        if (!subscript->ends_with(']')) Fail("the index of {} lacks its \"]\"", name);
        // The index counts hidden components too, in subtree order from 0. A negative one becomes
        // a huge size_t and so finds nothing.
        const size_t index = Parse<int>(subscript->substr(0, subscript->size() - 1));
        return index < all.size() ? all[index] : nullptr;
    }
    // Without an index the first shown component wins. If none is shown the first hidden one is
    // answered, so a script can still look at it.
    for (Component* component : all) {
        if (View::IsShown(component->GetNode())) return component;
    }
    return all.empty() ? nullptr : all.front();
}

Node* FindByClass(std::string_view text) {
    const auto field = CutAt(text, '.');
    Component* component = FindComponent(text);
    if (!component) return nullptr;
    return field ? Binder::FindTarget(*component, *field) : &component->GetNode();
}

// Of several, one that a press would reach: a dialog's backdrop closes it too, but lies behind its panel.
Node* FindWiredButton(std::string_view operation) {
    const Wire wire = Parse<Wire>(operation);
    Node* covered = nullptr;
    for (const Button* button : Scene::Current().Stage().GetAllInChildren<Button>()) {
        Node& node = button->GetNode();
        if (button->wire != wire || !View::IsShown(node)) continue;
        if (!FindObstacle(node)) return &node;
        // Remembers just the first covered button, as a fallback for when no shown one is free of
        // obstacles.
        if (!covered) covered = &node;
    }
    return covered;
}

}  // namespace

Node* FindTarget(std::string_view target) {
    const auto path = CutAt(target, '/');
    // A target such as "/a/path" is empty once its path is cut off, and so starts at the stage.
    Node* start = target.empty()            ? &Scene::Current().Stage()
                  : target.starts_with('@') ? FindWiredButton(target.substr(1))
                                            : FindByClass(target);
    return start && path ? start->Find(*path) : start;
}

Node& GetTarget(std::string_view target) {
    Node* node = FindTarget(target);
    if (!node) Fail("nothing is {}", target);
    return *node;
}

}  // namespace Drive
