#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

// A point of a rectangle, written as a pivot is: "centre", "top-left" and so on, or two fractions.
struct NamedPoint {
    Vec2 fractions{0.5f, 0.5f};
};

void ParseValue(std::string_view text, NamedPoint& point);

}  // namespace Engine
