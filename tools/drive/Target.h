#pragma once

#include <string_view>

namespace Engine {
class Node;
}

// The nodes that scripts name: "Class.field", "Class[1]", "@Class.Operation" or "/a/path", each of which a
// path of children may follow.
namespace Drive {

// Null when there is no such node at the moment. A class, field or operation that doesn't exist throws.
Engine::Node* FindTarget(std::string_view target);
// Throws where `FindTarget` answers null.
Engine::Node& GetTarget(std::string_view target);

}  // namespace Drive
