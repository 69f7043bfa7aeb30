#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/Drawing.h"

namespace Bake {

// One entry of a `looks.json`, with the settings of its file.
struct LookRecipe {
    struct Portrait {
        Box view;
        float scale = 1;
    };

    static std::vector<LookRecipe> ReadAll(const SourceFile& file);

    std::string name;                   // "soldier/Rita"
    std::string where;                  // for errors
    std::vector<std::string> drawings;  // "soldier/parts/hat-hood.svg"
    std::vector<std::string> palettes;
    Colors colors;
    std::set<std::string> show;
    float scale = 1;
    std::optional<Portrait> portrait;
};

}  // namespace Bake
