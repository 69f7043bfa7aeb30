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

void Rig::OnLoaded() {
    if (!look) throw ContentError("Rig needs \"look\"");
    for (const Look::Limb& limb : look->limbs) {
        Node& node = GetNode().AddChild(limb.name);
        node.SetLocalPosition(limb.joint);
        node.Add<SpriteRenderer>().sprite = &limb.sprite;
    }
}

}  // namespace Engine
