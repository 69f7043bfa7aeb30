/*
 * Combines with the state it is given, so nested groups add up: alpha 0.5 within 0.5 leaves 0.25,
 * and refused touches stay refused.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/Binder.h"

namespace Engine {

void CanvasGroup::Bind(Binder& bind) {
    bind.Field("alpha", alpha);
    bind.Field("takesTouches", takesTouches);
}

void CanvasGroup::Style(ViewState& state) const {
    if (!IsEnabled()) return;
    state.tint.a *= alpha;
    state.takesTouches &= takesTouches;
}

}  // namespace Engine
