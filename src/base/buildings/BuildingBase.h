#pragma once

#include "engine/scene/Component.h"

namespace Factory::Building {

// Anything on the base map that answers a tap.
class BuildingBase : public Engine::Component {
public:
    virtual void OpenDetail() {}
};

}  // namespace Factory::Building
