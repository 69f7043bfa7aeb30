#pragma once

#include "engine/render/AtlasIndex.h"
#include "engine/render/AtlasPage.h"

namespace Bake {

// A painted sprite or limb on its way to a page. The packer fills in where it lies.
struct Picture {
    Engine::AtlasPage bitmap;
    Engine::AtlasIndex::Image image;
};

}  // namespace Bake
