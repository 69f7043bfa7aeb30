#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Texture;

// A baked picture. Its rectangles are in art units from its origin, y up.
struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    // The logical extent, and the part of it that has pixels.
    Rect bounds;
    Rect content;
    // The texture coordinates of `content.min` and `content.max`; v runs down, so uv.min.y > uv.max.y.
    Rect uv;
    // The borders that don't stretch.
    Insets slice;

    Vec2 Size() const { return bounds.Size(); }
};

// A character cut into limbs, from back to front.
struct Look {
    struct Limb {
        std::string name;
        // From the character's origin, y up. The sprite's origin is the joint.
        Vec2 joint;
        Sprite sprite;
    };

    std::vector<Limb> limbs;
};

// The baked art, by names like "icon/coin". What it answers lasts the launch. Pages are drawn at down to a
// quarter of their size, so the pictures on them keep 4 pixels apart.
namespace Atlas {

const Sprite* FindSprite(std::string_view name);
// These throw a ContentError for a name that doesn't exist.
const Sprite& GetSprite(std::string_view name);
const Look& GetLook(std::string_view name);

}  // namespace Atlas

void ParseValue(std::string_view name, const Sprite*& value);
void ParseValue(std::string_view name, const Look*& value);

}  // namespace Engine
