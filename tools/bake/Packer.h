#pragma once

#include <vector>

#include "bake/Picture.h"

namespace Bake {

// Lays pictures out on as few pages as it can, each cropped to what it holds. Pictures with the same pixels
// share one place, and each has its edge repeated around it so that filtering never reads a neighbour.
class Packer {
public:
    // Wide enough for the smaller copies of a page that a small window is drawn from.
    static constexpr int kBorder = 2;
    static constexpr int kMaxPictureSize = Engine::AtlasPage::kSize - 2 * kBorder;

    // Notes in each picture's image where it went. Pages are at most `pageSize` a side.
    static std::vector<Engine::AtlasPage> Pack(const std::vector<Picture*>& pictures, int pageSize);
};

}  // namespace Bake
