/*
 * Turns a template into nodes in separate passes: first the whole tree with its components, then
 * the fields, then the loaded step, and last the activation. The list `made` pairs each component
 * with its template part, parents before children, and carries the work from the first pass to the
 * next two.
 */
#include "engine/scene/Builder.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

// Reads the texts of one template part into one component, and marks those that a field asked for.
class FieldSetter final : public Binder {
public:
    FieldSetter(Component& component, const Template::Part& part)
        : Binder(component), part(part), isUsed(part.fields.size()) {}

    void Run() {
        component.Bind(*this);
        // A text that no field asked for is an error, so a misspelt name can't pass unnoticed.
        for (size_t i = 0; i < isUsed.size(); ++i) {
            if (isUsed[i]) continue;
            const Template::Field& field = part.fields[i];
            throw ContentError(fmt::format("{} has no field \"{}\"", part.type->name, field.name))
                .At(field.where);
        }
    }

private:
    void Visit(std::string_view name, void* value, const Access& access, bool isRequired) override {
        const auto field = std::ranges::find(part.fields, name, &Template::Field::name);
        if (field == part.fields.end()) {
            if (isRequired)
                throw ContentError(fmt::format("{} needs \"{}\"", part.type->name, name)).At(part.where);
            return;
        }
        isUsed[field - part.fields.begin()] = true;
        try {
            access.read(field->text, value, component.GetNode());
        } catch (const ContentError& error) {
            throw error.At(field->where);
        }
    }

    const Template::Part& part;
    std::vector<bool> isUsed;
};

}  // namespace

// When this returns, the creation and enable steps have already run, provided the parent is active
// in the tree.
Node& Instantiate(const Template& source, Node& parent) {
    Node& node = Builder::Build(source, parent);
    Builder::Activate(node);
    return node;
}

Node& Builder::Build(const Template& source, Node& parent) {
    Builder builder;
    Node& root = builder.MakeNodes(source, parent);
    try {
        builder.SetFields();
    } catch (...) {
        // The returned owner is dropped at once, which destroys the root with all below it.
        root.Detach();
        throw;
    }
    return root;
}

Node& Builder::MakeNodes(const Template& source, Node& parent) {
    Node& node = parent.Adopt(std::make_unique<Node>(source.name));
    node.tag = source.tag;
    node.layer = source.layer;
    node.isActive = source.isActive;
    node.placement = source.placement;
    for (const Template::Part& part : source.components) {
        Component& component = node.Attach(part.type->make());
        component.isEnabled = part.isEnabled;
        made.emplace_back(&component, &part);
    }
    for (const Template& child : source.children) MakeNodes(child, node);
    return node;
}

void Builder::SetFields() {
    // Every field is set before the first `OnLoaded`, so that step may read the fields of other
    // components in the template. The walk back below also takes a node's later components before
    // its earlier ones.
    for (const auto& [component, part] : made) FieldSetter(*component, *part).Run();
    // From the leaves up, so that a component finds those below it complete.
    for (auto entry = made.rbegin(); entry != made.rend(); ++entry) {
        try {
            entry->first->OnLoaded();
        } catch (const ContentError& error) {
            throw error.At(entry->second->where);
        }
    }
}

}  // namespace Engine
