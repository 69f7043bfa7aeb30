/*
 * Finds what one reference of a component refers to: the component lists its fields to a
 * short-lived binder, which keeps the target of the field whose name matches.
 */
#include "engine/scene/Binder.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Registry.h"

namespace Engine {

Node* Binder::FindTarget(Component& component, std::string_view field) {
    struct Finder final : Binder {
        Finder(Component& component, std::string_view field) : Binder(component), field(field) {}
        void Visit(std::string_view name, void* value, const Access& access, bool) override {
            if (name == field) target = access.target(value);
        }
        std::string_view field;
        // Unset means that no field has the name; a null inside means that the field refers to
        // nothing.
        std::optional<Node*> target;
    } finder(component, field);

    component.Bind(finder);
    if (!finder.target)
        throw ContentError(fmt::format("{} has no field \"{}\"", TypeName(typeid(component)), field));
    return *finder.target;
}

}  // namespace Engine
