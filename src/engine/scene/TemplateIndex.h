#pragma once

#include <list>
#include <map>

#include "engine/platform/XmlFile.h"

namespace Engine {

// The element that a template is written in.
struct TemplateSource {
    const XmlFile* file;
    pugi::xml_node element;
    // What its root is called unless it says otherwise.
    std::string rootName;

    bool NeedsParameters() const;
};

// Knows where each template is written. A file holds one, named by its path, or several in a <Templates>
// element, each named by the file's folder and its own name.
class TemplateIndex {
public:
    TemplateIndex();

    const TemplateSource* Find(std::string_view name) const;
    const auto& Sources() const { return sources; }

private:
    void Add(const std::string& name, const XmlFile& file, pugi::xml_node element);

    std::list<XmlFile> files;
    std::map<std::string, TemplateSource, std::less<>> sources;
};

}  // namespace Engine
