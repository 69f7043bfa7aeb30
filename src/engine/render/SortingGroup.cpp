/*
 * Replaces the inherited sort key, unless the group is disabled or in the interface.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Binder.h"

namespace Engine {

void SortingGroup::Bind(Binder& bind) {
    bind.Field("layer", layer);
    bind.Field("order", order);
    bind.Field("byHeight", byHeight);
}

void SortingGroup::Style(ViewState& state) const {
    if (!IsEnabled() || state.sort.isInterface) return;
    // Greater keys are in front: a node at height 2 gets -2, ahead of -5 at height 5.
    state.sort = {false, layer, order, byHeight ? -GetNode().Position().y : 0};
}

}  // namespace Engine
