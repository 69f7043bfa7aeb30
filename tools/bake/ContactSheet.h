#pragma once

#include <string>

namespace Bake {

// A PNG for artists that shows a top folder as the game will get it: each sprite, and each look put together
// from its baked limbs, over its name.
class ContactSheet {
public:
    // Only names that contain `filter` are shown. The fewer they are, the larger they are drawn.
    static void Write(const std::string& folderPath, const std::string& pngPath, const std::string& filter);
};

}  // namespace Bake
