#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on. They are its node's children, and any others that name it as their
// group. A touch can't turn off the one that is on.
class ToggleGroup : public Component {
    friend class Toggle;

    Ref<Toggle> selected;
};

}  // namespace Engine
