/*
 * Lists the template files once, on construction, and maps each template name to the element that
 * defines it. The elements belong to the parsed files, which are therefore kept as long as the
 * index.
 */
#include "engine/scene/TemplateIndex.h"

#include "engine/platform/Content.h"

namespace Engine {

bool TemplateSource::NeedsParameters() const {
    for (const pugi::xml_node parameter : element.children("Param")) {
        if (!parameter.attribute("default")) return true;
    }
    return false;
}

TemplateIndex::TemplateIndex() {
    constexpr std::string_view kFolder = "templates/";
    constexpr std::string_view kEnding = ".xml";
    for (const std::string& path : Content::List(kFolder, kEnding)) {
        // A list never moves its items, so the file pointers in the sources stay valid as more are
        // added.
        const XmlFile& file = files.emplace_back(path);
        const std::string name = path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
        if (std::string_view(file.Root().name()) != "Templates") {
            Add(name, file, file.Root());
            continue;
        }
        // For "Ui/Rewards" this is "Ui/". Without a slash, npos + 1 wraps to 0 and the folder is
        // empty.
        const std::string folder = name.substr(0, name.rfind('/') + 1);
        for (const pugi::xml_node element : file.Root())
            Add(folder + element.attribute("name").value(), file, element);
    }
}

void TemplateIndex::Add(const std::string& name, const XmlFile& file, pugi::xml_node element) {
    const auto [entry, isNew] =
        sources.emplace(name, TemplateSource{&file, element, name.substr(name.rfind('/') + 1)});
    // On a duplicate name emplace leaves the first entry in place, so the error can tell both
    // positions.
    if (isNew) return;
    const TemplateSource& first = entry->second;
    throw ContentError("\"" + name + "\" is already at " + first.file->Where(first.element))
        .At(file.Where(element));
}

const TemplateSource* TemplateIndex::Find(std::string_view name) const {
    const auto entry = sources.find(name);
    return entry == sources.end() ? nullptr : &entry->second;
}

}  // namespace Engine
