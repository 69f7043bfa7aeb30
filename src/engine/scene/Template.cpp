/*
 * Reads templates and scenes on first request and keeps them in two maps, so a scene and a
 * template may share a name. Templates are located through the index, scenes directly by path.
 * Callers get pointers into the maps, which stay valid as entries are added because map nodes
 * don't move.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/Service.h"
#include "engine/scene/TemplateReader.h"

namespace Engine::Templates {
namespace {

struct Cache {
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, Template, std::less<>> scenes;
};

}  // namespace

const Template* Find(std::string_view name) {
    auto& templates = Service<Cache>().templates;
    if (const auto known = templates.find(name); known != templates.end()) return &known->second;
    const TemplateSource* source = Service<TemplateIndex>().Find(name);
    // The template is read before anything is stored, so a failed read leaves no entry and the
    // next request tries again.
    return source ? &templates.emplace(name, ReadTemplate(*source)).first->second : nullptr;
}

const Template& Get(std::string_view name) {
    const Template* found = Find(name);
    if (!found) throw ContentError("no template \"" + std::string(name) + "\"");
    return *found;
}

const Template& GetScene(std::string_view name) {
    auto& scenes = Service<Cache>().scenes;
    if (const auto known = scenes.find(name); known != scenes.end()) return known->second;
    // The file may go at the end of this call, because a Template holds its own copies of the
    // texts.
    const XmlFile file("scenes/" + std::string(name) + ".xml");
    return scenes.emplace(name, ReadTemplate({&file, file.Root(), std::string(name)})).first->second;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, source] : Service<TemplateIndex>().Sources()) {
        if (!source.NeedsParameters()) names.push_back(name);
    }
    return names;
}

Template FromText(const std::string& xml) {
    const XmlFile file("(text)", xml);
    return ReadTemplate({&file, file.Root(), "Node"});
}

}  // namespace Engine::Templates

void Engine::ParseValue(std::string_view name, const Template*& value) { value = &Templates::Get(name); }
