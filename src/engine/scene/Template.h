#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Placement.h"

namespace Engine {

class Node;
struct ComponentType;

// A tree of nodes with components, as a content file describes it, with all that it builds on merged in.
struct Template {
    struct Field {
        std::string name;
        std::string text;
        // "file:line", for errors.
        std::string where;
    };
    struct Part {
        const ComponentType* type;
        std::vector<Field> fields;
        std::string where;
        bool isEnabled = true;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool isActive = true;
    Placement placement;
    std::vector<Part> components;
    std::vector<Template> children;
};

// Makes a copy of a template as the last child of `parent`, and runs its creation and enable steps.
Node& Instantiate(const Template& source, Node& parent);

// The templates of content/templates, by names like "Ui/RewardItem". Each is read once and lasts the launch.
namespace Templates {

const Template* Find(std::string_view name);
// These throw a ContentError for a name that doesn't exist.
const Template& Get(std::string_view name);
const Template& GetScene(std::string_view name);
// All that can be instantiated as they are, without a parameter being given.
std::vector<std::string> Names();
// Reads a template from a text in place of a file.
Template FromText(const std::string& xml);

}  // namespace Templates

void ParseValue(std::string_view name, const Template*& value);

}  // namespace Engine
