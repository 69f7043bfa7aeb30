/*
 * Turns the attributes of a node, given as names and texts, into the fields of a template. All
 * names are checked first; then a table decides the order in which the values are applied, because
 * several attributes write the same part of the placement and the margin reads the pivot.
 */
#include "engine/scene/NodeAttributes.h"

#include "engine/base/Parse.h"
#include "engine/scene/NamedPoint.h"

namespace Engine {
namespace {

// The lower and upper corner as fractions of a rectangle, with y pointing up: "top" is the point
// at half the width and full height. Equal corners make a point, different ones a stretch.
// "screen" has the corners of "stretch"; `SetAnchor` tells them apart.
constexpr std::pair<std::string_view, Rect> kAnchors[] = {
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"screen", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
};

Rect ParseAnchor(std::string_view text) {
    for (const auto& [name, anchor] : kAnchors) {
        if (name == text) return anchor;
    }
    const std::vector<float> numbers = ParseNumbers(text);
    const size_t count = numbers.size();
    if (count != 2 && count != 4) RejectValue(text, "an anchor");
    // With two numbers `count - 2` is 0, so both corners are the same point; with four the upper
    // corner takes the last two.
    return {{numbers[0], numbers[1]}, {numbers[count - 2], numbers[count - 1]}};
}

void SetAnchor(Template& node, std::string_view text) {
    const Rect anchor = ParseAnchor(text);
    node.placement.anchorMin = anchor.min;
    node.placement.anchorMax = anchor.max;
    // Depends on the word alone: the same corners written as numbers leave it false.
    node.placement.isOnScreen = text == "screen";
}

// Stretches the node over its parent, short of the margins.
void SetMargin(Template& node, std::string_view text) {
    // Replaces the corners set by "anchor" but keeps `isOnScreen`. "pos" and "size" come later in
    // the table and write over the position and size set here.
    const auto margin = Parse<Insets>(text);
    Placement& placement = node.placement;
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    placement.size = {-margin.left - margin.right, -margin.top - margin.bottom};
    // The position is that of the pivot, which must be set by now. With left 10, right 30 and a
    // pivot of 0.5 the width is -40 and x is 10 - 20 = -10.
    placement.position = Vec2{margin.left, margin.bottom} + placement.size * placement.pivot;
}

// In the order in which they are applied.
constexpr std::pair<std::string_view, void (*)(Template&, std::string_view)> kAttributes[] = {
    {"name", [](Template& node, std::string_view text) { node.name = text; }},
    {"tag", [](Template& node, std::string_view text) { node.tag = text; }},
    {"layer", [](Template& node, std::string_view text) { ParseValue(text, node.layer); }},
    {"active", [](Template& node, std::string_view text) { ParseValue(text, node.isActive); }},
    {"anchor", SetAnchor},
    {"pivot", [](Template& node, std::string_view text) { node.placement.pivot = ParseAnchor(text).min; }},
    {"margin", SetMargin},
    {"pos", [](Template& node, std::string_view text) { ParseValue(text, node.placement.position); }},
    {"size", [](Template& node, std::string_view text) { ParseValue(text, node.placement.size); }},
    {"scale", [](Template& node, std::string_view text) { ParseValue(text, node.placement.scale); }},
    {"rotation", [](Template& node, std::string_view text) { ParseValue(text, node.placement.rotation); }},
};

}  // namespace

// Only the lower corner counts, so "stretch" gives the bottom left.
void ParseValue(std::string_view text, NamedPoint& point) { point.fractions = ParseAnchor(text).min; }

bool IsNodeAttribute(std::string_view name) {
    return std::ranges::any_of(kAttributes, [&](const auto& attribute) { return attribute.first == name; });
}

void ApplyNodeAttributes(Template& node, const std::map<std::string, std::string, std::less<>>& attributes) {
    // Checked before anything is applied, so an unknown name is met while the template is still
    // unchanged.
    for (const auto& [name, text] : attributes) {
        if (!IsNodeAttribute(name)) RejectValue(name, "an attribute of a node");
    }
    // Walks the table and not the map, whose alphabetical order would put "margin" before "pivot".
    for (const auto& [name, apply] : kAttributes) {
        if (const auto given = attributes.find(name); given != attributes.end()) apply(node, given->second);
    }
}

}  // namespace Engine
