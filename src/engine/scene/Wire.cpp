/*
 * Checks a wire as it is read, and looks for its receiver anew each time it runs. Both go through
 * a binder that watches for one operation while a component's Bind names its own. Parsing tries
 * this on a newly made component and answers false, so that it only learns whether the name
 * exists; running does it on the component found in the scene and answers true.
 */
#include "engine/scene/Wire.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

class OperationFinder final : public Binder {
public:
    OperationFinder(Component& component, std::string_view operation, bool runs)
        : Binder(component), operation(operation), runs(runs) {}

    bool Find() {
        component.Bind(*this);
        return isFound;
    }

private:
    bool WantsAction(std::string_view name) override {
        if (name != operation) return false;
        isFound = true;
        return runs;
    }

    // A view, so the string behind it must outlive the finder.
    std::string_view operation;
    bool runs;
    bool isFound = false;
};

Component* FindOn(const Node& node, const ComponentType& type) {
    for (const auto& component : node.Components()) {
        if (type.matches(*component)) return component.get();
    }
    return nullptr;
}

Component& FindReceiver(Node& from, const ComponentType& type) {
    for (const Node* node = &from; node; node = node->Parent()) {
        if (Component* receiver = FindOn(*node, type)) return *receiver;
    }
    // Reached only when neither the widget nor a parent has the component, so a nearer one wins
    // over an earlier one in the scene.
    for (const Node* node : Scene::Current().Stage().Subtree()) {
        if (Component* receiver = FindOn(*node, type)) return *receiver;
    }
    throw ContentError(fmt::format("{} is wired to {}, which is not in the scene", from.Path(), type.name));
}

}  // namespace

void Wire::Run(Node& from) const {
    if (type) OperationFinder(FindReceiver(from, *type), operation, true).Find();
}

void ParseValue(std::string_view text, Wire& wire) {
    // The last dot counts: "A.B.C" means the operation "C" of "A.B".
    const size_t dot = text.rfind('.');
    if (dot == text.npos) RejectValue(text, "like Component.Operation");
    wire = {&Registry::Current().Get(text.substr(0, dot)), std::string(text.substr(dot + 1))};
    if (!OperationFinder(*wire.type->make(), wire.operation, false).Find()) {
        throw ContentError(fmt::format("{} has no operation \"{}\"", wire.type->name, wire.operation));
    }
}

}  // namespace Engine
