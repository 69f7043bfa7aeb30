#pragma once

#include "engine/render/Visual.h"

namespace Engine {

struct Look;

// A cut-out character. It gives its node one child for each limb of its look, named after the limb and
// standing on its joint, for clips to move. Its own space is in art units.
class Rig : public Visual {
public:
    void Bind(Binder& bind) override;
    void Style(ViewState& state) const override { state.tint = state.tint * color; }

    // From the origin to the top of the figure at rest.
    float Height() const;

    // Tints all the limbs.
    Color color;

protected:
    void OnLoaded() override;

private:
    const Look* look = nullptr;
};

}  // namespace Engine
