#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;

// The name of a class with its namespaces, joined by dots: "Factory.Enemy.EnemyManager".
std::string TypeName(const std::type_info& type);

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    // True of derived classes too.
    bool (*matches)(const Component&);
};

// The components that content may name.
class Registry {
public:
    template <class... T>
    void Add() {
        (types.push_back(
             {TypeName(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
              [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }}),
         ...);
    }

    // By class name, with as many namespaces ("." or "::") as make it unique. Throws a ContentError.
    const ComponentType& Get(std::string_view name) const;

    // The registry that was handed to the running App.
    static const Registry& Current();

private:
    std::vector<ComponentType> types;
};

void RegisterEngineComponents(Registry& registry);

}  // namespace Engine
