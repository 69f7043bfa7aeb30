/*
 * Parses an SVG file and checks the attributes that steer the bake, then stores them next to a
 * cleaned copy of the markup. The constructor does the work in order: size and scale, slice
 * borders, palettes, classes, limbs, and last the rewritten text. Stylesheet later uses the
 * collected classes to colour the drawing and to hide optional elements, without the markup being
 * parsed again here.
 */
#include "bake/Drawing.h"

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "bake/ArtError.h"
#include "bake/SourceFile.h"

namespace Bake {
namespace {

constexpr std::string_view kWith = "with-";
constexpr std::string_view kWithout = "without-";
constexpr std::string_view kShapes[] = {"g",    "path",    "rect",     "circle", "ellipse",
                                        "line", "polygon", "polyline", "use"};

// A missing attribute reads as empty text in pugixml and so gives no words.
std::vector<std::string> Words(pugi::xml_attribute attribute) {
    std::istringstream in(attribute.value());
    return {std::istream_iterator<std::string>(in), {}};
}

// Takes exactly N numbers, parted by spaces or commas, so "0,0 64 64" will do for a viewBox. Too
// few, a missing attribute or anything left over after the last number is an error.
template <std::size_t N>
std::array<float, N> Numbers(pugi::xml_node node, const char* name, const std::string& path) {
    std::string text = node.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<float, N> numbers{};
    for (float& number : numbers) in >> number;
    if (std::string rest; !in || in >> rest) {
        throw ArtError(path,
                       std::string(name) + " needs " + std::to_string(N) + (N == 1 ? " number" : " numbers"));
    }
    return numbers;
}

void CollectClasses(pugi::xml_node node, std::set<std::string>& classes) {
    for (std::string& name : Words(node.attribute("class"))) classes.insert(std::move(name));
    for (pugi::xml_node child : node.children()) CollectClasses(child, classes);
}

// Looks at the root's direct children only. A group with an id is a limb, listed in document
// order, and its joint is 0, 0 unless data-joint is given. A group without an id counts as a loose
// shape, while elements outside kShapes, such as defs, are passed over.
void ReadLimbs(pugi::xml_node root, Drawing& drawing) {
    for (pugi::xml_node child : root.children()) {
        const std::string_view tag = child.name();
        if (tag == "g" && child.attribute("id")) {
            const auto [x, y] = child.attribute("data-joint") ? Numbers<2>(child, "data-joint", drawing.path)
                                                              : std::array<float, 2>{};
            const std::string name = child.attribute("id").value();
            if (drawing.HasLimb(name)) throw ArtError(drawing.path, "two groups are called \"" + name + "\"");
            drawing.limbs.push_back({name, x, y});
        } else if (std::ranges::count(kShapes, tag) > 0) {
            drawing.hasShapesOutsideLimbs = true;
        }
    }
}

}  // namespace

Drawing::Drawing(const SourceFile& file) : path(file.path) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(file.text.data(), file.text.size()); !result) {
        const auto line =
            1 + std::ranges::count(file.text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw ArtError(path + ":" + std::to_string(line), result.description());
    }
    pugi::xml_node root = document.child("svg");
    if (!root) throw ArtError(path, "no <svg> element");

    const auto [x, y, width, height] = Numbers<4>(root, "viewBox", path);
    view = {x, y, width, height};
    if (root.attribute("data-scale")) scale = Numbers<1>(root, "data-scale", path)[0];
    if (width <= 0 || height <= 0 || scale <= 0)
        throw ArtError(path, "the size and the scale must be positive");

    sliced = root.attribute("data-slice");
    if (sliced) slice = Numbers<4>(root, "data-slice", path);
    // Entries 0 and 2 are taken across the width, 1 and 3 down the height. Borders of 8 all round
    // fit a 32 by 32 view, as 16 is not over 32. Without data-slice all four are 0 and pass.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw ArtError(path, "the borders of data-slice don't fit the viewBox");
    }
    palettes = Words(root.attribute("data-palettes"));
    CollectClasses(root, classes);
    ReadLimbs(root, *this);

    // The viewBox alone says where things are, and it is stretched to end on whole pixels.
    for (const char* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
    // This must follow the removal above, which would otherwise take it away again.
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    svg = out.str();
}

bool Drawing::HasLimb(const std::string& name) const {
    return std::ranges::count(limbs, name, &Limb::name) > 0;
}

// A colour called "skin" sets the fill of class skin and the stroke of class skin-stroke. If show
// holds "hat", elements of class with-hat stay and those of without-hat are hidden; if it doesn't,
// it is the other way round. Classes with neither prefix are left visible.
std::string Drawing::Stylesheet(const Colors& colors, const std::set<std::string>& show) const {
    std::string css;
    for (const auto& [name, color] : colors) {
        css += "." + name + "{fill:" + color + "}." + name + "-stroke{stroke:" + color + "}";
    }
    for (const std::string& name : classes) {
        const bool hidden = (name.starts_with(kWith) && !show.contains(name.substr(kWith.size()))) ||
                            (name.starts_with(kWithout) && show.contains(name.substr(kWithout.size())));
        if (hidden) css += "." + name + "{display:none}";
    }
    return css;
}

}  // namespace Bake
