#pragma once

#include "engine/scene/Node.h"

namespace Soldier {

struct SoldierBaseInfo;

// The one animated model that a card, a slot or a dialog shows, if any.
class SoldierModel {
public:
    // Replaces the model shown before.
    void Show(const SoldierBaseInfo& soldier, Engine::Node& parent, Engine::Vec2 position,
              Engine::Vec2 scale);
    void Clear();

    // Null while none is shown.
    Engine::Node* Get() const { return node; }

private:
    Engine::Ref<Engine::Node> node;
};

}  // namespace Soldier
