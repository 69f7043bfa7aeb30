#include "drive/Inspection.h"

#include "drive/Failure.h"
#include "engine/platform/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using namespace Engine;

std::string ClassName(const Component& component) {
    const std::string name = TypeName(typeid(component));
    return name.substr(name.rfind('.') + 1);
}

std::string Describe(const Node& node) {
    std::string classes;
    for (const auto& component : node.Components())
        classes += (classes.empty() ? "" : " ") + ClassName(*component);
    std::string line = classes.empty() ? node.name : fmt::format("{} [{}]", node.name, classes);
    if (!node.IsActive()) return line + " (inactive)";
    return View::IsShown(node) || !View::IsShown(*node.Parent()) ? line : line + " (hidden)";
}

void DescribeBelow(const Node& node, int depth, std::vector<std::string>& lines) {
    lines.push_back(std::string(2 * depth, ' ') + Describe(node));
    for (const Node* child : node.Children()) DescribeBelow(*child, depth + 1, lines);
}

}  // namespace

std::vector<std::string> DescribeTree(const Node& node) {
    std::vector<std::string> lines;
    DescribeBelow(node, 0, lines);
    return lines;
}

}  // namespace Drive
