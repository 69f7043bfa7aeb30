#pragma once

#include <map>

#include "engine/scene/Template.h"

// The attributes of a <Node> element that describe the node itself.
namespace Engine {

bool IsNodeAttribute(std::string_view name);
// Throws a ContentError for any other attribute.
void ApplyNodeAttributes(Template& node, const std::map<std::string, std::string, std::less<>>& attributes);

}  // namespace Engine
