/*
 * Builds the figure on loading, with a SpriteRenderer node for each limb, and refuses to load
 * without a look.
 */
#include "engine/render/Rig.h"

#include "engine/base/ContentError.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace Engine {

void Rig::Bind(Binder& bind) {
    bind.Field("look", look);
    bind.Field("color", color);
}

float Rig::Height() const {
    float top = 0;
    // Goes by the look's resting joints, so clips that move the nodes don't change the height.
    for (const Look::Limb& limb : look->limbs) top = std::max(top, limb.joint.y + limb.sprite.content.max.y);
    return top;
}

void Rig::OnLoaded() {
    if (!look) throw ContentError("Rig needs \"look\"");
    for (const Look::Limb& limb : look->limbs) {
        Node& node = GetNode().AddChild(limb.name);
        node.SetLocalPosition(limb.joint);
        // Points into the look, which must outlive these nodes.
        node.Add<SpriteRenderer>().sprite = &limb.sprite;
    }
}

}  // namespace Engine
