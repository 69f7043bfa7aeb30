#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Shape.h"

namespace Engine {

// An area that moves, turns and scales with its node, and pushes nothing. While it is active it is found by
// the queries of `Physics`, and each time it begins to overlap another, the active components of both nodes
// get `OnContact`.
class Collider : public Component {
public:
    enum class Kind { Circle, Box, Capsule };

    void Bind(Binder& bind) override;
    Shape WorldShape() const;

    Kind shape = Kind::Circle;
    Vec2 offset;
    // Of a circle.
    float radius = 0.5f;
    // Of a box, or of a capsule, which lies along the longer side.
    Vec2 size{1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    long ticket = 0;
};

}  // namespace Engine
