#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

class Parameters;

// Characters, each with the colour and the size that tags gave it.
struct RichText {
    struct Style {
        std::optional<Color> color;
        // Of the label's font size.
        float scale = 1;
    };

    // Reads <color=#RRGGBB>, <size=30>, <size=80%> and their closing tags, which nest; anything else in angle
    // brackets is text. The values of parameters are not searched for tags.
    static RichText FromTagged(std::string_view pattern, const Parameters& parameters, float fontSize,
                               bool isolatesValues = false);
    void Append(std::string_view text, const Style& style);

    std::string utf8;
    std::u32string characters;
    std::vector<Style> styles;
};

}  // namespace Engine
