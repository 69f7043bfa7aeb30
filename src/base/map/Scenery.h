#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace Engine {
struct Sprite;
}

namespace Factory::Map {

// Strews pictures over its node's rectangle, the same way in every launch. Hundreds of trees cost one node,
// and only those in view are drawn.
class Scenery : public Engine::Visual {
public:
    void Bind(Engine::Binder& bind) override;
    void Paint(Engine::Painter& painter) override;

private:
    struct Prop {
        const Engine::Sprite* sprite;
        Engine::Affine placement;
    };

    void OnCreate() override;

    // Name a picture twice to see it twice as often.
    std::vector<const Engine::Sprite*> sprites;
    // Nothing stands in the rectangles of these nodes.
    std::vector<Engine::Ref<Engine::Node>> clearings;
    // The distance between neighbours, on average.
    float spacing = 4;
    float pixelsPerUnit = 64;
    int seed = 1;
    // From back to front.
    std::vector<Prop> props;
};

}  // namespace Factory::Map
