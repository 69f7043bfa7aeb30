#pragma once

#include <string>
#include <vector>

namespace Engine {
class Node;
}

// The screen in words.
namespace Drive {

// Of the node's own label, else of the first shown one below it, else of the first. Throws if there is none.
std::string TextOf(Engine::Node& node);
// A line for the node and for each below it, indented by depth: `Title [Label] 'Shop' (inactive)`.
std::vector<std::string> DescribeTree(const Engine::Node& node);
// What is wrong with the texts and the controls that are shown, a line each.
std::vector<std::string> LayoutProblems();

}  // namespace Drive
