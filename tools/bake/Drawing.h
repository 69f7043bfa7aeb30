#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "bake/Palettes.h"
#include "engine/render/AtlasIndex.h"

namespace Bake {

struct SourceFile;
using Box = Engine::AtlasIndex::Box;

// An SVG file with what it asks of the baker, checked and ready to be painted.
struct Drawing {
    struct Limb {
        std::string name;
        float jointX = 0, jointY = 0;
    };

    explicit Drawing(const SourceFile& file);

    bool HasLimb(const std::string& name) const;
    // The CSS that fills the classes with `colors` and hides the optional elements that `show` rules out.
    std::string Stylesheet(const Colors& colors, const std::set<std::string>& show) const;

    std::string path;
    std::string svg;
    Box view;
    float scale = 1;
    bool sliced = false;
    std::array<float, 4> slice{};
    std::vector<std::string> palettes;
    std::vector<Limb> limbs;
    std::set<std::string> classes;
    bool hasShapesOutsideLimbs = false;
};

}  // namespace Bake
