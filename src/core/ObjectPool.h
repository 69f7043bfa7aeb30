#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
struct Template;
}

// Keeps effects, units and cells for reuse. An inactive object is free, so deactivating one gives it back.
// Each taking starts a new life: what was scheduled or tweened for the object before is dropped.
class ObjectPool {
public:
    static ObjectPool& Instance();

    // The object is in its place by the time it is activated. A missing template is a ContentError.
    Engine::Node& Spawn(std::string_view name, const Engine::Template* source, Engine::Vec2 localPosition,
                        Engine::Node& parent);
    // A reused object stays where it was in the world.
    Engine::Node& Spawn(std::string_view name, const Engine::Template* source, Engine::Node& parent);
    // Leaves alone an object that is inactive or that no pool holds.
    void UnSpawn(Engine::Node& object, Engine::Node* parent = nullptr);
    void ClearPool(std::string_view name);

private:
    Engine::Node& Take(std::string_view name, const Engine::Template* source,
                       std::optional<Engine::Vec2> localPosition, Engine::Node& parent);

    struct Member {
        int id;
        Engine::Ref<Engine::Node> node;
    };

    std::map<std::string, std::vector<Member>, std::less<>> poolsDict;
    std::unordered_set<int> memberIds;
};
