#pragma once

#include <array>
#include <vector>

#include "engine/render/Visual.h"

namespace Engine {

class DrawList;
class Texture;
struct Sprite;

enum class Blend { Normal, Additive };

// A quad as a painter was asked for it, in screen points: its corners before the clip cut it, the clip, and
// its colour with the tint.
struct PaintedQuad {
    std::array<Vec2, 4> corners;
    Rect clip;
    Color color;
    Blend blend;
};

// What a `Visual` paints with: it takes quads in the node's own space, and tints, places and clips them.
class Painter {
public:
    // Each quad that is not wholly transparent also goes to `record`, if there is one.
    Painter(DrawList& list, const ViewState& state, const Affine& toWorld,
            std::vector<PaintedQuad>* record = nullptr)
        : list(&list), state(state), toScreen(state.toScreen * toWorld), record(record) {}

    // A painter for a space inside this one.
    Painter Within(const Affine& inner) const;
    // A painter that takes world positions.
    Painter InWorld() const { return Painter(*list, state, {}, record); }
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
    std::vector<PaintedQuad>* record;
};

}  // namespace Engine
