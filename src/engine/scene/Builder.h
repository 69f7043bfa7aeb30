#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {

// Makes the nodes and components of a template. The whole tree exists before any field is set, so a
// reference may point anywhere in it.
class Builder {
public:
    // The copy is not yet active in the tree: no creation step has run. After a ContentError nothing is left.
    static Node& Build(const Template& source, Node& parent);
    static void Activate(Node& built) { built.RefreshActivity(); }

private:
    Node& MakeNodes(const Template& source, Node& parent);
    void SetFields();

    std::vector<std::pair<Component*, const Template::Part*>> made;
};

}  // namespace Engine
