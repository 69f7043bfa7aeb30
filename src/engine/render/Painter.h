#pragma once

#include "engine/render/Visual.h"

namespace Engine {

class DrawList;
class Texture;
struct Sprite;

enum class Blend { Normal, Additive };

// What a `Visual` paints with: it takes quads in the node's own space, and tints, places and clips them.
class Painter {
public:
    Painter(DrawList& list, const ViewState& state, const Affine& toWorld)
        : list(&list), state(state), toScreen(state.toScreen * toWorld) {}

    // A painter for a space inside this one.
    Painter Within(const Affine& inner) const;
    // A painter that takes world positions.
    Painter InWorld() const { return Painter(*list, state, {}); }
    // A painter that draws only inside a rectangle of this space.
    Painter ClippedTo(const Rect& area) const;
    const Affine& ToScreen() const { return toScreen; }

    // `uv.min` belongs to `area.min`, and `uv.max` to `area.max`.
    void Quad(Texture* texture, const Rect& area, const Rect& uv, Color color, Blend blend = Blend::Normal);
    // At the size it was drawn, its origin on the origin.
    void Draw(const Sprite& sprite, Color color, Blend blend = Blend::Normal);
    // With its bounds stretched over `area`.
    void Draw(const Sprite& sprite, const Rect& area, Color color, Blend blend = Blend::Normal);

private:
    DrawList* list;
    ViewState state;
    Affine toScreen;
};

}  // namespace Engine
