/*
 * Replaces the inherited sorting and transform with the canvas's own, and the clip too unless the
 * mask is kept.
 */
#include "engine/widgets/Canvas.h"

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Binder.h"

namespace Engine {
namespace {

struct FrontOrder {
    // Above any order that a template gives.
    int last = 1000;
};

}  // namespace

void Canvas::Bind(Binder& bind) {
    bind.Field("layer", layer);
    bind.Field("order", order);
    bind.Field("keepsMask", keepsMask);
}

void Canvas::Style(ViewState& state) const {
    state.sort = {true, layer, order};
    state.toScreen = {};
    state.isInView = true;
    if (!keepsMask) {
        state.clip = Screen::Bounds();
        state.isMasked = false;
    }
    // Never clears the flag, so an enabled canvas doesn't reveal what was hidden above it.
    if (!IsEnabled()) state.isHidden = true;
}

// The counter is shared by all canvases: the first call gives 1001, the next 1002.
void Canvas::BringToFront() { order = ++Service<FrontOrder>().last; }

}  // namespace Engine
