#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Node;
struct ComponentType;

// An operation that a template wires a widget to, written "PiggyBank.OpenDetail". It runs on the nearest
// such component at or above the widget, else on the first in the scene.
struct Wire {
    const ComponentType* type = nullptr;
    std::string operation;

    // An empty wire does nothing.
    void Run(Node& from) const;
    bool operator==(const Wire&) const = default;
};

void ParseValue(std::string_view text, Wire& wire);

}  // namespace Engine
