#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Parse.h"
#include "engine/scene/Component.h"

namespace Engine {

// How a field of type `T` is read from a template. `node` is the node of the field's component.
template <class T>
struct FieldTraits {
    static constexpr bool kIsRequired = false;
    static void Read(std::string_view text, T& value, Node& /*node*/) { ParseValue(text, value); }
    static Node* Target(const T&) { return nullptr; }
};

// A reference is a path from the component's node; see `Node::Find`.
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr bool kIsRequired = true;
    static void Read(std::string_view path, Ref<T>& value, Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            value = node.At(path);
        } else {
            value = node.At<T>(path);
        }
    }
    static Node* Target(const Ref<T>& value) {
        if constexpr (std::is_same_v<T, Node>) {
            return value;
        } else {
            return value ? &value->GetNode() : nullptr;
        }
    }
};

// The items of a list are separated by commas.
template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr bool kIsRequired = false;
    static void Read(std::string_view text, std::vector<T>& values, Node& node) {
        values.clear();
        for (const std::string_view item : Split(text, ','))
            FieldTraits<T>::Read(item, values.emplace_back(), node);
    }
    static Node* Target(const std::vector<T>&) { return nullptr; }
};

// What a component lists its scene-set fields and its operations to. The loader, the wiring of buttons and
// the test driver each have their own kind.
class Binder {
public:
    // A `Ref` must be set by the template; any other field keeps its default when it is not.
    template <class T>
    void Field(std::string_view name, T& value) {
        Visit(name, &value, kAccess<T>, FieldTraits<T>::kIsRequired);
    }
    // A reference that the template may leave empty.
    template <class T>
    void Optional(std::string_view name, Ref<T>& value) {
        Visit(name, &value, kAccess<Ref<T>>, false);
    }
    template <class C>
    void Action(std::string_view name, void (C::*operation)()) {
        if (WantsAction(name)) (static_cast<C&>(component).*operation)();
    }

    // What the named reference of a component refers to. Throws a ContentError when it has no such field.
    static Node* FindTarget(Component& component, std::string_view field);

protected:
    struct Access {
        void (*read)(std::string_view text, void* value, Node& node);
        Node* (*target)(const void* value);
    };

    explicit Binder(Component& component) : component(component) {}
    ~Binder() = default;

    virtual void Visit(std::string_view /*name*/, void* /*value*/, const Access&, bool /*isRequired*/) {}
    // Answering true runs the operation.
    virtual bool WantsAction(std::string_view /*name*/) { return false; }

    Component& component;

private:
    template <class T>
    static constexpr Access kAccess{
        [](std::string_view text, void* value, Node& node) {
            FieldTraits<T>::Read(text, *static_cast<T*>(value), node);
        },
        [](const void* value) { return FieldTraits<T>::Target(*static_cast<const T*>(value)); }};
};

}  // namespace Engine
